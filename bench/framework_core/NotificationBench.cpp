// NotificationBench.cpp - broadcasts to a few receivers, and many receivers subscribing and leaving.
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Measures what a notifier costs in two situations: sending a code over and over to ten fixed
// receivers, and taking on and losing thousands of them. Receivers listen for two codes but only
// one is broadcast, so the other subscription is carried along without being delivered.
constexpr uint32_t kChanged = zan_FourCC("Chng");
constexpr uint32_t kOther = zan_FourCC("Othr");

class CountingReceiver : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification&) override { ++mReceived; }
    int64_t mReceived = 0;
};

void BM_Notify_MillionBroadcastsToTenReceivers(benchmark::State& ioState) {
    zan_MNotifier notifier;
    // Sized up front, so no receiver moves after it has subscribed.
    std::vector<CountingReceiver> receivers(10);
    for (CountingReceiver& receiver : receivers) {
        receiver.ListenTo(notifier, kChanged);
        receiver.ListenTo(notifier, kOther);
    }
    for (auto _ : ioState) {
        for (int i = 0; i < 1000000; ++i) {
            notifier.BroadcastCode(kChanged);
        }
    }
    benchmark::DoNotOptimize(receivers[0].mReceived);
}
BENCHMARK(BM_Notify_MillionBroadcastsToTenReceivers)->Unit(benchmark::kMillisecond);

void BM_Notify_ManyReceiversListenAndLeave(benchmark::State& ioState) {
    const auto count = static_cast<size_t>(ioState.range(0));
    for (auto _ : ioState) {
        zan_MNotifier notifier;
        // Held by pointer, so growing the vector leaves subscribed receivers where they are.
        std::vector<std::unique_ptr<CountingReceiver>> receivers;
        for (size_t i = 0; i < count; ++i) {
            receivers.push_back(std::make_unique<CountingReceiver>());
            receivers.back()->ListenTo(notifier, kChanged);
            receivers.back()->ListenTo(notifier, kOther);
        }
        notifier.BroadcastCode(kChanged);
        // Destroys the receivers while the notifier still lives, so their leaving is part of the
        // timing.
        receivers.clear();
    }
}
BENCHMARK(BM_Notify_ManyReceiversListenAndLeave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
