// The maker's server: its answers and faults.
#include "command_sets.h"
#include "command_support.h"
#include "server/maker_server.h"
#include "session.h"

#include <fstream>
#include <sstream>

namespace harness {
namespace {

Outcome gettime(Session& session, const Arguments& args) {
  if (args.text(0) == "now") {
    // No fixed body means the normal answer with the time. The word now is therefore reserved and
    // cannot itself be served as a body.
    session.server().setGettimeBody(std::nullopt);
  } else {
    session.server().setGettimeBody(args.text(0));
  }
  return Outcome::held();
}

Outcome offset(Session& session, const Arguments& args) {
  // The sign is passed on: with the device clock at 1000, 30 makes the server say 1030 and -30
  // makes it say 970.
  session.server().setOffset(args.integer(0));
  return Outcome::held();
}

Outcome fail(Session& session, const Arguments& args) {
  session.failPath(args.text(0));
  return Outcome::held();
}

Outcome hang(Session& session, const Arguments& args) {
  session.hangPath(args.text(0));
  return Outcome::held();
}

// Undoes both fail and hang for the path.
Outcome ok(Session& session, const Arguments& args) {
  session.answerPath(args.text(0));
  return Outcome::held();
}

Outcome marker(Session& session, const Arguments& args) {
  session.server().setMarker(args.text(0));
  return Outcome::held();
}

Outcome ticker(Session& session, const Arguments& args) {
  // Binary mode keeps line endings as they are in the file. An unreadable file returns before the
  // server is touched, so its earlier content stays.
  std::ifstream in(args.text(0), std::ios::binary);
  if (!in) return Outcome::error("cannot read " + args.text(0));
  std::ostringstream content;
  // The content is copied now; later edits to the file need the command again. An empty file sets
  // the stream's fail bit, but str() still gives an empty string.
  content << in.rdbuf();
  session.server().setTickerFile(content.str());
  return Outcome::held();
}

}  // namespace

void addServerCommands(CommandTable& table) {
  table.add({"server gettime",
             {word("BODY")},
             gettime,
             "answer /gettime with BODY from now on; \"now\": the normal {\"time\": T}"});
  table.add({"server offset",
             {integer("S")},
             offset,
             "the server's clock runs S seconds ahead of the device clock"});
  table.add({"server fail", {word("PATH")}, fail, "answer PATH with status 500"});
  table.add({"server hang",
             {word("PATH")},
             hang,
             "never answer PATH (the HTTP client's time-out applies)"});
  table.add({"server ok", {word("PATH")}, ok, "answer PATH normally again"});
  table.add({"server marker", {word("TEXT")}, marker, "the news marker page's changed value"});
  table.add({"server ticker", {word("FILE")}, ticker, "serve FILE's content as the ticker file"});
}

}  // namespace harness
