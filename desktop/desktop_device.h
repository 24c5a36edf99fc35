#pragma once

#include "platform/device/device.h"

namespace Mirel::Desktop {

/// This machine, passing for a phone. Each data folder is a device of its own: the unique id is kept there.
class DesktopDevice final : public Platform::Device {
public:
    /// Throws `IoError` when the id cannot be read or stored.
    DesktopDevice(const std::string& dataFolder, std::string appVersion, bool headless);

    const Platform::DeviceFacts& Facts() const override { return _facts; }
    /// Always, since a server may run on this very machine. Without a network, requests fail by themselves.
    bool IsOnline() const override { return true; }
    /// Prints the address and, with a window, opens a web address in the browser.
    void OpenUrl(std::string_view url) override;
    void SetClipboard(std::string_view text) override;

private:
    Platform::DeviceFacts _facts;
    bool _headless;
};

}  // namespace Mirel::Desktop
