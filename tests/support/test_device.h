/*
 * Answers the app's questions about the phone from plain public fields and records its requests in
 * others. A test sets or reads those fields directly, and since they are looked up at each call, a
 * change shows at the next one.
 */
#pragma once

#include <vector>

#include "platform/device/device.h"

namespace Mirel::Testing {

/// A phone whose facts a test sets, and which remembers what it was asked to do.
struct TestDevice final : Platform::Device {
    const Platform::DeviceFacts& Facts() const override { return facts; }
    bool IsOnline() const override { return online; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    // Keeps just the last text, while opened URLs pile up in order.
    void SetClipboard(std::string_view text) override { clipboard = text; }

    Platform::DeviceFacts facts{.productName = "Mirel",
                                .appVersion = "1.0.0",
                                .uniqueId = "test-device",
                                .model = "Test Phone",
                                .operatingSystem = "Android OS 14 / API-34 (test)",
                                .memoryMegabytes = 6144,
                                .processorMegahertz = 2400};
    bool online = true;
    std::vector<std::string> openedUrls;
    std::string clipboard;
};

}  // namespace Mirel::Testing
