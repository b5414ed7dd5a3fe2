// steelswarm-proto: inspects and builds the bytes the game and its server exchange.
// Payloads (MS-NRBF) to JSON and back, and packets around message bodies.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/proto_json.h"
#include "proto/codec/EncodeTool.h"

namespace {

using 客户端::Bytes;
using 客户端::EncodeTool;

/// Input beyond this is refused rather than buffered.
constexpr std::size_t MaxInput = std::size_t{16} << 20;

constexpr const char* Usage =
    "usage: steelswarm-proto COMMAND\n"
    "  decode          read a payload on stdin, print it as JSON\n"
    "  encode          read JSON on stdin, write the payload bytes\n"
    "  frame OP SUB    read a payload on stdin (may be empty), write one packet\n"
    "  unframe         read one packet on stdin, write its payload bytes\n"
    "  unframe --codes read one packet on stdin, print \"OP SUB\"\n"
    "JSON form: {\"$type\": \"Protocol.Dto.公告\", \"内容\": \"...\"}; arrays of records as\n"
    "{\"$type\": \"Protocol.Dto.排行榜基础数据[]\", \"$values\": [...]}; date-times as\n"
    "{\"$type\": \"System.DateTime\", \"ticks\": N, \"kind\": \"Local\"}.\n";

// Exit code 1 is for data that cannot be read, decoded or written; bad_usage gives 2 for a wrong
// command line, so scripts can tell them apart.
int bad_input(const std::string& why) {
  std::cerr << "steelswarm-proto: " << why << "\n";
  return 1;
}

int bad_usage(const std::string& why) {
  std::cerr << "steelswarm-proto: " << why << " (see --help)\n";
  return 2;
}

// Appends stdin to out, and succeeds with nothing added if stdin is empty.
bool read_stdin(Bytes& out) {
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) {
    // Tested before the bytes are added, so out never grows past the limit. Exactly 16777216 bytes
    // still pass.
    if (out.size() + n > MaxInput) return false;
    out.insert(out.end(), buf, buf + n);
  }
  // fread returns 0 both at the end of the input and on an error; ferror tells which it was.
  return !std::ferror(stdin);
}

bool write_stdout(const Bytes& bytes) {
  // The flush is part of the test because a full disk or closed pipe may show only when the
  // buffered bytes go out.
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// The whole word must be a decimal number that fits: 2147483647 passes, while 2147483648, "+5" and
// "5a" fail.
bool parse_int32(std::string_view s, int32_t& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

int decode(const Bytes& in) {
  if (in.empty()) return bad_input("no payload on stdin");
  const auto payload = EncodeTool::DecodeObj(in);
  if (!payload) return bad_input("bad payload: " + payload.error);
  // Prints one line with non-ASCII text left as it is. Strings that are not valid UTF-8 get
  // replacement characters, where the default handler would throw, so such a string does not come
  // back the same through encode.
  std::cout << proto_json::to_json(*payload.value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << "\n";
  return std::cout.good() ? 0 : bad_input("cannot write the output");
}

int encode(const Bytes& in) {
  // With exceptions off, a syntax error gives a discarded value, tested below. ordered_json keeps
  // the members as written, where plain json would sort them by key.
  const auto json = nlohmann::ordered_json::parse(in.begin(), in.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return bad_input("stdin is not valid JSON");
  const auto payload = proto_json::from_json(json);
  if (!payload) return bad_input("bad JSON payload: " + payload.error);
  return write_stdout(EncodeTool::EncodeObj(*payload.value)) ? 0 : bad_input("cannot write the output");
}

// Builds the body as the message codes followed by the payload bytes as they came, then wraps it
// as a packet. The payload is not decoded, and an empty one gives a packet with the codes alone.
int frame(std::string_view op, std::string_view sub, const Bytes& payload) {
  int32_t op_code = 0, sub_code = 0;
  if (!parse_int32(op, op_code) || !parse_int32(sub, sub_code)) return bad_usage("OP and SUB must be 32-bit integers");
  Bytes body = EncodeTool::EncodeMsg(客户端::SocketMsg(op_code, sub_code));
  body.insert(body.end(), payload.begin(), payload.end());
  return write_stdout(EncodeTool::EncodePacket(body)) ? 0 : bad_input("cannot write the output");
}

// The inverse of frame. It takes its own copy of the input because DecodePacket removes the packet
// from it.
int unframe(Bytes in, bool codes) {
  // Kept from before the decoding, so that the message below can tell a missing length from a
  // short body: 3 bytes received cannot hold the 4-byte length.
  const std::size_t received = in.size();
  const auto body = EncodeTool::DecodePacket(in);
  if (!body) return bad_input("bad packet: " + body.error);
  // There are two levels of failure: the result itself fails on a bad packet, while a good result
  // with an empty value means that more bytes are needed.
  if (!*body.value)
    return bad_input(received < 4 ? "incomplete packet: no length" : "incomplete packet: the body is shorter than its length");
  // Whatever is left lies after the first packet; exactly one packet is accepted.
  if (!in.empty()) return bad_input(std::to_string(in.size()) + " bytes after the packet");
  const Bytes& b = **body.value;
  // The codes take up the first 8 bytes, two 32-bit integers. A body of just 8 bytes is valid and
  // has an empty payload.
  if (b.size() < 8) return bad_input("bad packet: the body is shorter than 8 bytes");
  if (codes) {
    // Only the codes are passed on, so a payload that cannot be decoded does not stop --codes.
    const auto msg = EncodeTool::DecodeMsg(std::span(b).first(8));
    std::cout << msg.value->OpCode << " " << msg.value->SubCode << "\n";
    return std::cout.good() ? 0 : bad_input("cannot write the output");
  }
  return write_stdout(Bytes(b.begin() + 8, b.end())) ? 0 : bad_input("cannot write the output");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return bad_usage("no command");
  if (args[0] == "--help" || args[0] == "-h") {
    std::cout << Usage;
    return 0;
  }
  const std::string_view cmd = args[0];
  // The command and its argument count are settled before stdin is read, so a mistyped command
  // fails at once and does not wait for input. The numbers of frame are checked later, inside it.
  const bool known = (cmd == "decode" || cmd == "encode") ? args.size() == 1
                     : cmd == "frame"                     ? args.size() == 3
                     : cmd == "unframe" ? args.size() == 1 || (args.size() == 2 && args[1] == "--codes")
                                        : false;
  if (!known) return bad_usage("unknown command or arguments");

  Bytes in;
  if (!read_stdin(in)) return bad_input("stdin is unreadable or larger than 16 MiB");
  if (cmd == "decode") return decode(in);
  if (cmd == "encode") return encode(in);
  if (cmd == "frame") return frame(args[1], args[2], in);
  // Two arguments can only mean --codes here, as the test of known has ruled out anything else.
  return unframe(std::move(in), args.size() == 2);
}
