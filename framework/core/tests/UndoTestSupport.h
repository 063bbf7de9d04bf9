// UndoTestSupport.h - a document stand-in that owns an undo history, and commands that log what they do.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace undotest {

/// One log shared by a test's commands: "+A" DoIt, "-A" UndoIt, "^A" RedoIt, "xA" destroyed by disposal
/// or by Post.
struct Log {
    std::vector<std::string> mEntries;

    void Add(std::string iEntry) { mEntries.push_back(std::move(iEntry)); }
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& entry : mEntries) {
            if (!text.empty()) {
                text += ' ';
            }
            text += entry;
        }
        return text;
    }
};

/// The document stand-in: a command owner that owns the history its commands are recorded in.
class Document : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    void SetChanged() override {
        zan_MCommandOwner::SetChanged();
        ++mChangeCount;
    }

    int mChangeCount = 0;
    // Declared last so that the history, and with it every command, goes first.
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

/// A command that logs its steps and the arguments of PrepareToDispose, and can run a hook in DoIt,
/// UndoIt and RedoIt.
class LoggingCommand : public zan_CCommand {
public:
    LoggingCommand(zan_MCommandOwner* iOwner, Log& iLog, std::string iName, bool iUndoable = true,
                   bool iChangesOwner = true)
        : zan_CCommand(iOwner, zan_CUndoAction::kCommand, iUndoable, iChangesOwner), mLog(iLog),
          mName(std::move(iName)) {}
    ~LoggingCommand() override { mLog.Add("x" + mName); }

    void DoIt() override {
        mLog.Add("+" + mName);
        if (mOnDo) {
            mOnDo();
        }
    }
    void UndoIt() override {
        mLog.Add("-" + mName);
        if (mOnUndo) {
            mOnUndo();
        }
    }
    void RedoIt() override {
        mLog.Add("^" + mName);
        if (mOnRedo) {
            mOnRedo();
        }
    }
    void PrepareToDispose(bool iInEffect, bool iWasUndone, bool iWasRedone) override {
        mPrepared = std::string(iInEffect ? "1" : "0") + (iWasUndone ? "1" : "0") + (iWasRedone ? "1" : "0");
        if (mPreparedOut != nullptr) {
            *mPreparedOut = mPrepared;
        }
    }

    Log& mLog;
    std::string mName;
    std::string mPrepared;
    std::string* mPreparedOut = nullptr;
    std::function<void()> mOnDo;
    std::function<void()> mOnUndo;
    std::function<void()> mOnRedo;
};

/// Posts a logging command with the texts "&Undo <name>" and "&Redo <name>" (none when iWithTexts is
/// false) and returns what Post returns.
inline bool PostCommand(Document& ioDocument, Log& ioLog, const std::string& iName, bool iWithTexts = true) {
    auto* command = new LoggingCommand(&ioDocument, ioLog, iName);
    if (iWithTexts) {
        command->SetUndoRedoText(zan_CString(("&Undo " + iName).c_str()),
                                 zan_CString(("&Redo " + iName).c_str()));
    }
    return command->Post(true);
}

/// Posts a marked logging command (a dependent object's state) with empty texts.
inline bool PostMarkedCommand(Document& ioDocument, Log& ioLog, const std::string& iName) {
    auto* command = new LoggingCommand(&ioDocument, ioLog, iName);
    return command->PostMarked(true);
}

} // namespace undotest
