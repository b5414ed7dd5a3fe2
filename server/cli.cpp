/*
 * Turns the command line into one of four actions: the health check, the migration, serving, or an
 * operator command. run_cli first sorts the arguments into global flags, a command word and the
 * rest, then sends check and migrate off with the rest alone. For the others it builds the
 * settings in layers, config file first and flags on top, before it opens the database or starts
 * the server. Problems come back as exit codes, 2 for a bad command line or settings and 1 for a
 * failed run.
 */
#include "server/cli.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <utility>

#include "server/admin_commands.h"
#include "server/health_check.h"
#include "server/log.h"
#include "server/migrate.h"
#include "server/open_storage.h"
#include "server/postgres_pool.h"
#include "server/postgres_storage.h"
#include "server/server_host.h"

namespace server {
namespace {

/// check HOST:PORT [--timeout SECONDS]
int run_check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string target;
  std::chrono::milliseconds timeout(5000);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A --timeout without a value after it fails this test and, starting with a dash, ends up as
    // an unexpected argument.
    if (args[i] == "--timeout" && i + 1 < args.size()) {
      char* end = nullptr;
      const double s = std::strtod(args[i + 1].c_str(), &end);
      // The number must use up the whole word, so "5s" is refused at the s. Writing !(s > 0)
      // instead of s <= 0 also rejects NaN, which strtod accepts and which compares false with
      // everything. The upper bound keeps the conversion to milliseconds well within range.
      if (end == args[i + 1].c_str() || *end != '\0' || !(s > 0) || s > 3600) {
        err << "bad value for --timeout: '" << args[i + 1] << "'\n";
        return 2;
      }
      // Fractions are allowed: "2.5" becomes 2500 ms.
      timeout = std::chrono::milliseconds(static_cast<int64_t>(s * 1000.0));
      ++i;
    } else if (target.empty() && !args[i].empty() && args[i][0] != '-') {
      target = args[i];
    } else {
      err << "unexpected argument " << args[i] << "\n" << "usage: steelswarm-server check HOST:PORT [--timeout SECONDS]\n";
      return 2;
    }
  }
  std::string host;
  uint16_t port = 0;
  // Port 0 makes sense for listening, where the system picks a free port, but there is nothing to
  // connect to under that number.
  if (!parse_host_port(target, host, port) || port == 0) {
    err << "check needs HOST:PORT, got '" << target << "'\n";
    return 2;
  }
  // The outcome goes to out whether or not the server answered; scripts tell the two apart by the
  // exit code.
  const CheckResult result = check_server(host, port, timeout);
  out << result.message << "\n";
  return result.ok ? 0 : 1;
}

}  // namespace

// Adjacent literals are joined before any + is applied, so this is three pieces: the text before
// the settings, settings_help(), and the text after it. The settings part follows the code by
// itself, but flags and operator commands are listed by hand and need an edit here when they
// change.
std::string usage_text() {
  return "usage: steelswarm-server [serve] [--listen HOST:PORT] [--db FILE|URL] [--config FILE] [--durable]\n"
         "       steelswarm-server check HOST:PORT [--timeout SECONDS]\n"
         "       steelswarm-server migrate --from FILE --to postgresql://USER@HOST/DB\n"
         "       steelswarm-server COMMAND [--db FILE|URL] [--config FILE] ARGS...\n"
         "\n"
         "Serves the game's leaderboard, announcements, sponsor list and feedback over TCP\n"
         "(default 0.0.0.0:6666). Stops on SIGINT or SIGTERM.\n"
         "\n"
"Options:\n"
         "  --listen HOST:PORT\n"
         "                   address and TCP port to listen on ([::1]:6666 for IPv6;\n"
         "                   port 0 picks a free one, the chosen port is logged)\n"
         "  --host ADDR      address to listen on (the host part of --listen)\n"
         "  --port N         TCP port (the port part of --listen)\n"
         "  --db FILE        SQLite database file, created when missing\n"
         "                   (default $XDG_DATA_HOME/steelswarm/server.db or ~/.local/share/steelswarm/server.db)\n"
         "  --db postgresql://USER@HOST:PORT/DB[?sslmode=...]\n"
         "  --db-url URL     a PostgreSQL database instead of the file: several servers can\n"
         "                   share one. The password comes from PGPASSFILE (~/.pgpass),\n"
         "                   PGPASSWORD or the config file, never from the command line;\n"
         "                   sslmode and the other libpq URL parameters pass through\n"
         "  --durable        sync every commit to the disk (SQLite synchronous=FULL): an\n"
         "                   acknowledged record survives a power cut; by default\n"
         "                   (synchronous=NORMAL in WAL mode) it survives a crash or kill\n"
         "                   of the server, and a power cut may lose the last records\n"
         "  --config FILE    settings file of 'key = value' lines ('#' starts a comment);\n"
         "                   the flags above override it\n"
         "  --help           this text\n"
         "  --version        the server's version\n"
         "\n"
         "Settings (config file keys):\n" +
         settings_help() +
         "\n"
         "Health check (for scripts and monitors): check HOST:PORT greets the server as the\n"
         "game does and waits for its version reply (default 5 s); it prints one line and\n"
         "exits 0 when the server answered, 1 when it did not.\n"
         "\n"
         "Moving a leaderboard: migrate --from FILE --to URL copies every entry, sponsor,\n"
         "feedback message, notice and text of a SQLite file into an empty PostgreSQL\n"
         "database in one transaction, under the same ids.\n"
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
  // The defaults of ServerSettings are the lowest layer; the config file and then the flags write
  // over them.
  ServerSettings settings;
  std::string command = "serve";
  std::vector<std::string> rest;
  std::string config;
  // Flags that override the config file, applied in the order given.
  std::vector<std::pair<std::string, std::string>> overrides;
  bool seen_command = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help and version end the run as soon as they are met, before later arguments are looked at
    // and before a config file or database is opened.
    if (a == "--help" || a == "-h") {
      out << usage_text();
      return 0;
    }
    if (a == "--version") {
      out << "steelswarm-server " << STEELSWARM_SERVER_VERSION << "\n";
      return 0;
    }
    if (a == "--durable") {
      // A bare flag is stored as an ordinary key and value, so it takes the same path through
      // apply_setting as a line of the config file.
      overrides.emplace_back("durable", "true");
      continue;
    }
    // Maps a flag to its config file key. --db and --db-url share the key "db"; they differ only
    // in the URL check further down. A null key means the argument is not one of these settings.
    const char* key = a == "--host"     ? "host"
                      : a == "--port"   ? "port"
                      : a == "--db"     ? "db"
                      : a == "--db-url" ? "db"
                      : a == "--listen" ? "listen"
                                        : nullptr;
    if (key || a == "--config") {
      if (i + 1 >= args.size()) {
        err << a << " needs a value\n" << "usage: steelswarm-server --help\n";
        return 2;
      }
      // If redacting changes the URL, it held a password. The message leaves the URL out, so the
      // password is not printed again.
      if (key && is_postgres_url(args[i + 1]) && redacted_url(args[i + 1]) != args[i + 1]) {
        // Every user of the machine can read a command line.
        err << "the database password does not belong on the command line: put it in PGPASSFILE (~/.pgpass), "
               "PGPASSWORD or the config file\n";
        return 2;
      }
      if (key && a == "--db-url" && !is_postgres_url(args[i + 1])) {
        err << "--db-url needs a postgresql:// URL\n";
        return 2;
      }
      // Settings wait in the list because the config file has to be loaded first, even when
      // --config comes last on the line. A repeated --config replaces the earlier path.
      if (key) overrides.emplace_back(key, args[++i]);
      else config = args[++i];
      continue;
    }
    // The first bare word is the command; later ones are its arguments. In "--port 7000 announce
    // Hello" the 7000 has been consumed by its flag, so announce becomes the command and Hello
    // goes to rest.
    if (!seen_command && !a.empty() && a[0] != '-') {
      command = a;
      seen_command = true;
      continue;
    }
    // Options unknown here, such as --timeout or --limit, are kept in order for the command to
    // parse.
    rest.push_back(a);
  }

  // These two get everything they need from their own arguments, so they run before the config
  // file is read or a default database path is chosen.
  if (command == "check") return run_check(rest, out, err);
  if (command == "migrate") return run_migrate(rest, out, err);

  std::string error;
  if (!config.empty() && !load_config_file(settings, config, error)) {
    err << error << "\n";
    return 2;
  }
  // Applying in command-line order lets the last flag win: after "--port 7000 --port 8000" the
  // port is 8000.
  for (const auto& [key, value] : overrides)
    if (!apply_setting(settings, key, value, error)) {
      err << error << "\n";
      return 2;
    }
  // Runs after both layers, so the default path is used only when neither of them named a
  // database.
  if (settings.database.empty()) settings.database = default_database_path();

  if (command == "serve") {
    // Serving takes no arguments of its own, so a mistyped flag stops the start here instead of
    // being ignored.
    if (!rest.empty()) {
      err << "unexpected argument " << rest.front() << "\n" << "usage: steelswarm-server --help\n";
      return 2;
    }
    flush_log_on_crash();
    try {
      // The signal handling is set up before run() blocks, so that a stop request can end it. A
      // failure to start, a port in use for example, arrives as an exception and goes to the log
      // rather than to err.
      ServerHost host_(settings);
      host_.stop_on_signals();
      host_.run();
      return 0;
    } catch (const std::exception& e) {
      log_error(std::string("cannot serve: ") + e.what());
      return 1;
    }
  }
  // Checked before open_storage, so a mistyped command does not touch the database.
  if (!is_admin_command(command)) {
    err << "unknown command '" << command << "'\n" << "usage: steelswarm-server --help\n";
    return 2;
  }
  // Catches a database that cannot be opened; a StorageError raised while the command runs is
  // already handled inside run_admin_command. The storage lives until the command has returned.
  try {
    const std::unique_ptr<Storage> storage = open_storage(settings);
    return run_admin_command(command, rest, *storage, out, err);
  } catch (const StorageError& e) {
    err << e.what() << "\n";
    return 1;
  }
}

}  // namespace server
