#pragma once

#include <gmock/gmock.h>

#include "game/system/AdManager.h"
#include "harness/GameSession.h"
#include "runtime/core/Log.h"

namespace vorlo {

/// The game, with a note of everything that it says to the SDKs and to the debug log.
class ServicesFixture : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  AdManager& ads() const { return *game.main().adManager; }
  void awaitPopUp(const std::string& name) {
    game.await(
        name, [&] { return game.isPopUpOpen(name); }, 200);
  }
  /// The ad network's status arrives.
  void report(int what) {
    sdk.ads.report(what);
    game.pass(1);
  }
  /// Empties the list, so that a test reads as steps.
  static Lines take(Lines& lines) { return std::exchange(lines, {}); }

  harness::GameSession game;
  platform::StandInBridge& sdk = game.machine.services.bridge;
  const Lines& openedLinks = game.machine.device.openedLinks;
  /// A call reads as its function and its text arguments.
  Lines adCalls, analyticsCalls, redeemCalls, tweetCalls;
  std::string log;
  rt::Lifetime owner;

 private:
  static rt::Subscription note(platform::StandIn& standIn, Lines& lines) {
    return standIn.called.listen([&lines](const platform::StandIn::Call& call) {
      std::string& line = lines.emplace_back(call.function);
      for (const auto& argument : call.arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
      }
    });
  }

  rt::Subscription notes_[5]{note(sdk.ads, adCalls), note(sdk.analytics, analyticsCalls),
                             note(sdk.redeem, redeemCalls), note(sdk.tweets, tweetCalls),
                             rt::logged.listen([this](std::string_view line) { log.append(line) += '\n'; })};
};

}  // namespace vorlo
