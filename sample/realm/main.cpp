// sample_servers FOLDER
//
// Serves FOLDER as the resource server, and the sample's realm as the game server, on free loopback ports. Prints the
// address of the one and the port of the other, and runs until its input ends.

#include <fmt/format.h>

#include <csignal>
#include <cstdio>

#include "realm/Realm.h"
#include "servers/ResourceServer.h"

int main(int count, char** arguments) try {
  if (count != 2) throw std::runtime_error("usage: sample_servers FOLDER");
  // Ctrl-C reaches the game too. The servers outlast it, so that its last frames do not find them gone.
  std::signal(SIGINT, SIG_IGN);

  const motte::standin::ResourceServer resources({.folder = arguments[1]});
  const motte::standin::Realm realm;
  fmt::print("{} {}\n", resources.url("/"), realm.port());
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
