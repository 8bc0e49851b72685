// sample_servers FOLDER [--harvest-asked]
//
// Serves FOLDER as the resource server, and the sample's realm as the game server, on free loopback ports. Prints the
// address of the one and the port of the other, and runs until its input ends. With --harvest-asked the realm
// harvests only when a player says "/harvest", not every second.

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <string_view>

#include "realm/Realm.h"
#include "servers/ResourceServer.h"

int main(int count, char** arguments) try {
  const bool isHarvestAsked = count == 3 && std::string_view(arguments[2]) == "--harvest-asked";
  if (count != 2 && !isHarvestAsked) throw std::runtime_error("usage: sample_servers FOLDER [--harvest-asked]");
  // Ctrl-C reaches the game too. The servers outlast it, so that its last frames do not find them gone.
  std::signal(SIGINT, SIG_IGN);

  const motte::standin::ResourceServer resources({.folder = arguments[1]});
  const motte::standin::Realm realm(isHarvestAsked);
  fmt::print("{} {}\n", resources.url("/"), realm.port());
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
