#pragma once
// What the ad-canvas and audio-ad registries share: their provider order and their consent listener.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumfall {

// The codes of a comma-separated text that name a registered provider, in text order; other pieces are skipped.
// None when the text holds no piece at all, which asks for every provider in registration order.
[[nodiscard]] std::optional<std::vector<int>> ParseProviderOrder(std::string_view text,
                                                                 const std::function<bool(int)>& isRegistered);

// Every piece of a comma-separated text that is a whole number.
[[nodiscard]] std::vector<int> ParseNumberList(std::string_view text);

// The consent form's event: its settling goes to onForm; a consent string is stored, then given to onConsent.
void ForwardConsent(int state, const std::string& text, const std::function<void()>& onForm,
                    const std::function<void(const std::string&)>& onConsent);

}  // namespace plumfall
