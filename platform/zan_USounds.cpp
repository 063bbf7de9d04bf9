// zan_USounds: the program's sounds and the switch that silences them.
#include "zan_USounds.h"

#include "zan_win_CNestedLoopScope.h"
#include "zan_win_UResources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace {

// Read only when a sound is requested: switching it off keeps new sounds from starting but does
// not stop one that is playing.
bool sSoundOn = true;

/// The effects made so far, one per sound, kept until the application goes (they are its children).
std::map<std::uint16_t, QPointer<QSoundEffect>>& PrivEffects() {
    // The map outlives the application object, whose children the effects are; the QPointers turn
    // null when it deletes them.
    static std::map<std::uint16_t, QPointer<QSoundEffect>> effects;
    return effects;
}

// Indexing adds a null entry even for a missing resource, so users of the map must test for null.
// Such an id is looked up again at each request.
QSoundEffect* PrivEffectFor(std::uint16_t iId) {
    QPointer<QSoundEffect>& effect = PrivEffects()[iId];
    if (effect.isNull()) {
        // QFile wants ":/sounds/5.wav" for id 5, while the URL form is "qrc:/sounds/5.wav".
        const QString path = QStringLiteral(":/sounds/%1.wav").arg(iId);
        if (!QFile::exists(path)) {
            return nullptr;
        }
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    return effect.data();
}

} // namespace

bool zan_PlaySoundResource(std::uint16_t iId, bool iNoStop, bool iSynchronous, bool /*iAllowDefault*/) {
    if (!sSoundOn || QCoreApplication::instance() == nullptr) {
        return false;
    }
    zan_win_InitResources();
    QSoundEffect* effect = PrivEffectFor(iId);
    if (effect == nullptr) {
        return false;
    }
    // The requested effect is in the map too: asked for again while it plays, it is stopped and
    // restarted, or refused with iNoStop.
    for (auto& [id, other] : PrivEffects()) {
        if (!other.isNull() && other->isPlaying()) {
            if (iNoStop) {
                return false;
            }
            other->stop();
        }
    }
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        // No audio device: the program stays silent.
        return true;
    }
    effect->play();
    if (iSynchronous) {
        const zan_win_CNestedLoopScope loop;
        QElapsedTimer waited;
        waited.start();
        // The wait also ends on an effect error or after 3000 ms, so a sound that never finishes
        // cannot hang the caller. User input stays queued meanwhile.
        while (effect->isPlaying() && effect->status() != QSoundEffect::Error && waited.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        }
    }
    return true;
}

bool zan_IsSoundOn() {
    return sSoundOn;
}

void zan_SetSoundOn(bool iOn) {
    sSoundOn = iOn;
}
