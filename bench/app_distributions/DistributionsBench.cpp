// DistributionsBench.cpp - a million random draws and distribution evaluations, beside Boost.Math's
// own functions and the standard library's generators.
#include "app/distributions/zan_CBinomialDistribution.h"
#include "app/distributions/zan_CNormalDistribution.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/distributions/zan_CTDistribution.h"

#include <benchmark/benchmark.h>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <random>

namespace {

// Sums a million results per iteration from the zan_ distribution classes and from a library
// counterpart with the same parameters, so that the times can be read in pairs. Random draws are
// set beside the standard library's distributions on a 64-bit Mersenne Twister, and cumulative
// probabilities and quantiles beside Boost.Math. The sum goes to DoNotOptimize so that the calls
// cannot be dropped.
constexpr int kCount = 1000000;

// Draws as the formula functions make them: a distribution built for each draw.
void BM_RandomNormal(benchmark::State& state) {
    // Seeding stands outside the timed loop and is repeated whenever the library calls this
    // function again, so each run starts from the same seeds.
    zan_GetRandomGenerator().Seed(1, 2);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            sum += zan_CNormalDistribution(10.0, 2.0).Random();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RandomNormal)->Unit(benchmark::kMillisecond);

void BM_StdNormalDistribution(benchmark::State& state) {
    std::mt19937_64 engine(1);
    // Built once and reused for every draw, so unlike the benchmark above its construction is not
    // part of the timed work.
    std::normal_distribution<double> normal(10.0, 2.0);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            sum += normal(engine);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StdNormalDistribution)->Unit(benchmark::kMillisecond);

void BM_RandomBinomial(benchmark::State& state) {
    zan_GetRandomGenerator().Seed(1, 2);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            // Twenty trials at 0.3 average 6, so the sum comes to about 6 million, which a double
            // holds exactly.
            sum += zan_CBinomialDistribution(20, 0.3).Random();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RandomBinomial)->Unit(benchmark::kMillisecond);

void BM_StdBinomialDistribution(benchmark::State& state) {
    std::mt19937_64 engine(1);
    std::binomial_distribution<int> binomial(20, 0.3);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            sum += binomial(engine);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StdBinomialDistribution)->Unit(benchmark::kMillisecond);

void BM_NormalCumulative(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            // The argument runs from 20 to just under 180, which is four standard deviations
            // either side of the mean of 100, so both tails and the centre are evaluated.
            sum += zan_CNormalDistribution(100.0, 20.0).Cumulative(20.0 + i * 1.6e-4);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_NormalCumulative)->Unit(benchmark::kMillisecond);

void BM_BoostNormalCdf(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            sum += boost::math::cdf(boost::math::normal_distribution<double>(100.0, 20.0), 20.0 + i * 1.6e-4);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BoostNormalCdf)->Unit(benchmark::kMillisecond);

void BM_TQuantile(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            // The half step keeps the probability between 0.0000005 and 0.9999995, away from 0 and
            // 1, where the quantile is infinite. It also makes the division one of doubles.
            sum += zan_CTDistribution(12.5, 0.0, 1.0).Quantile((i + 0.5) / kCount);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TQuantile)->Unit(benchmark::kMillisecond);

void BM_BoostStudentsTQuantile(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kCount; ++i) {
            // Boost's distribution takes only the degrees of freedom and is centred on 0 with unit
            // scale.
            sum +=
                boost::math::quantile(boost::math::students_t_distribution<double>(12.5), (i + 0.5) / kCount);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BoostStudentsTQuantile)->Unit(benchmark::kMillisecond);

} // namespace
