#include "server/cli.h"

#include <exception>

#include "server/admin_commands.h"
#include "server/log.h"
#include "server/server_host.h"
#include "server/sqlite_storage.h"

namespace server {

std::string usage_text() {
  return "usage: steelswarm-server [serve] [--host ADDR] [--port N] [--db PATH] [--config FILE]\n"
         "       steelswarm-server COMMAND [--db PATH] [--config FILE] ARGS...\n"
         "\n"
         "Serves the game's leaderboard, announcements, sponsor list and feedback over TCP\n"
         "(default 0.0.0.0:6666). Stops on SIGINT or SIGTERM.\n"
         "\n"
         "Options:\n"
         "  --host ADDR      address to listen on\n"
         "  --port N         TCP port (0 picks a free one; the chosen port is logged)\n"
         "  --db PATH        SQLite database file, created when missing\n"
         "                   (default $XDG_DATA_HOME/steelswarm/server.db or ~/.local/share/steelswarm/server.db)\n"
         "  --config FILE    settings file of 'key = value' lines ('#' starts a comment);\n"
         "                   the flags above override it\n"
         "  --help, --version\n"
         "\n"
         "Settings (config file keys):\n" +
         settings_help() +
         "\n"
         "Operator commands (on the same database; a running server sees the change at the\n"
         "next request, and delivers queued notices within its notice_poll interval):\n"
         "  announce TEXT                      announcement sent to every client that connects\n"
         "  set-version VERSION                latest game version reported to clients\n"
         "  add-sponsor NAME AMOUNT [MESSAGE]  add an entry to the sponsor list\n"
         "  list-feedback [--limit N]          newest feedback first (control characters escaped)\n"
         "  list-entries --mode M [--vehicle V] [--limit N] [--offset N]\n"
         "                                     leaderboard of a mode, best first (vehicle 0 = all)\n"
         "  remove-entry ID                    delete a leaderboard entry\n"
         "  notice dialog TITLE TEXT           dialog on every connected client\n"
         "  notice panel SECONDS TEXT          message-panel line on every connected client\n"
         "\n"
         "Notices are queued in the database and picked up by every server running on it;\n"
         "access to the database file is access to the operator commands.\n";
}

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ServerSettings settings;
  std::string command = "serve";
  std::vector<std::string> rest;
  std::string config, host, port, db;
  bool seen_command = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out << usage_text();
      return 0;
    }
    if (a == "--version") {
      out << "steelswarm-server " << STEELSWARM_SERVER_VERSION << "\n";
      return 0;
    }
    std::string* target = a == "--config" ? &config : a == "--host" ? &host : a == "--port" ? &port : a == "--db" ? &db : nullptr;
    if (target) {
      if (i + 1 >= args.size()) {
        err << a << " needs a value\n" << "usage: steelswarm-server --help\n";
        return 2;
      }
      *target = args[++i];
      continue;
    }
    if (!seen_command && !a.empty() && a[0] != '-') {
      command = a;
      seen_command = true;
      continue;
    }
    rest.push_back(a);
  }

  std::string error;
  if (!config.empty() && !load_config_file(settings, config, error)) {
    err << error << "\n";
    return 2;
  }
  if ((!host.empty() && !apply_setting(settings, "host", host, error)) ||
      (!port.empty() && !apply_setting(settings, "port", port, error)) ||
      (!db.empty() && !apply_setting(settings, "db", db, error))) {
    err << error << "\n";
    return 2;
  }
  if (settings.database.empty()) settings.database = default_database_path();

  if (command == "serve") {
    if (!rest.empty()) {
      err << "unexpected argument " << rest.front() << "\n" << "usage: steelswarm-server --help\n";
      return 2;
    }
    try {
      ServerHost host_(settings);
      host_.stop_on_signals();
      host_.run();
      return 0;
    } catch (const std::exception& e) {
      log_error(std::string("cannot serve: ") + e.what());
      return 1;
    }
  }
  if (!is_admin_command(command)) {
    err << "unknown command '" << command << "'\n" << "usage: steelswarm-server --help\n";
    return 2;
  }
  try {
    SqliteStorage storage(settings.database);
    return run_admin_command(command, rest, storage, out, err);
  } catch (const StorageError& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace server
