#pragma once
// The desktop shell and the folder browser as the dialogs hold them: one
// object per service for the whole run, whose implementation tests may
// replace after the dialogs were created without leaving them a dangling
// reference.

#include "PathPickers.h"
#include "shell/Shell.h"

#include <memory>

class RoutedShell : public tessaly::platform::Shell {
public:
    explicit RoutedShell(std::unique_ptr<tessaly::platform::Shell> target)
        : target_(std::move(target))
    {
    }
    void Replace(std::unique_ptr<tessaly::platform::Shell> target) { target_ = std::move(target); }
    void Open(const QString& target) override { target_->Open(target); }
    void ShowInFileManager(const QString& file) override { target_->ShowInFileManager(file); }

private:
    std::unique_ptr<tessaly::platform::Shell> target_;
};

class RoutedFolderBrowser : public FolderBrowser {
public:
    explicit RoutedFolderBrowser(std::unique_ptr<FolderBrowser> target)
        : target_(std::move(target))
    {
    }
    void Replace(std::unique_ptr<FolderBrowser> target) { target_ = std::move(target); }
    std::optional<QString> Browse(QWidget* parent, const QString& startFolder) override
    {
        return target_->Browse(parent, startFolder);
    }

private:
    std::unique_ptr<FolderBrowser> target_;
};
