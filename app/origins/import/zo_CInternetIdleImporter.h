// zo_CInternetIdleImporter: downloads an internet location and imports its text into a collection.
#pragma once

#include "zan_CInternetDownloadTask.h"

#include "framework/core/zan_CDequeSink.h"

#include <memory>

class zan_MCommandOwner;
class zo_CCollection;
class zo_CImportResults;

/// A download task into memory; when the download ends normally the best parser reads the text and an
/// import cases command is posted (named after the location's last segment when the text gives no
/// name). Cancel or the destruction of the collection during the download end the task with result 1
/// and import nothing.
class zo_CInternetIdleImporter : public zan_CInternetDownloadTask {
public:
    zo_CInternetIdleImporter(zan_HWND iWindow, const zan_CUrl& iUrl, zan_MCommandOwner* iOwner,
                             zo_CCollection* iCollection, bool iReplaceCases);
    ~zo_CInternetIdleImporter() override;

    void OnFinished() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// Whether the finished download posted an import command.
    [[nodiscard]] bool HasImported() const noexcept { return mImported; }
    /// Whether the finished download held a text that yielded no case (or nothing at all).
    [[nodiscard]] bool FoundNoData() const noexcept { return mNoData; }
    [[nodiscard]] const zan_CDequeSink& GetText() const noexcept { return mTextSink; }

private:
    zan_MCommandOwner* mOwner;
    zo_CCollection* mCollection;
    std::unique_ptr<zo_CImportResults> mResults;
    zan_CDequeSink mTextSink;
    /** Given to the results once parsed: a parser that takes a later block's results drops their flag. */
    bool mReplaceCases = false;
    bool mImported = false;
    bool mNoData = false;
};
