#pragma once

#include <string>
#include <string_view>

namespace vorlo {

enum class PageState { NeverLoaded, Failed, Loaded };

/// The address with a random "xram", so that no cache answers it.
std::string withCacheBuster(const std::string& address);
/// `to` is the page that shows now, with or without its cache buster.
bool staysOnPage(std::string_view current, std::string_view to);
/// At the very start it does not count.
bool containsAfterStart(std::string_view text, std::string_view fragment);
bool isErrorPageTitle(std::string_view title);

}  // namespace vorlo
