// The device-file layer: <data folder>/<文件夹>/<文件名称>.json, written
// atomically so that a crash mid-write leaves the previous file intact.
#include "game/core/文件保存与读取.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/文件保存与读取_内部.h"
#include "game/core/表现端口.h"

namespace fs = std::filesystem;

namespace {

// Empty means no override: 数据目录 then asks the running engine's platform.
fs::path g_数据目录覆盖;
// Raised on every attempt to create a temporary file, so one process does not try the same name
// twice.
unsigned long long g_临时序号 = 0;
std::function<void(const fs::path&)> g_同步观察;

std::string 错误文本(int err) { return std::string(std::strerror(err)); }

// The prefix of temporary files for one target file name (".config.json.tmp-").
std::string 临时前缀(const std::string& 目标文件名) { return "." + 目标文件名 + ".tmp-"; }

// write may take fewer bytes than asked, so p and n advance by what was accepted until nothing is
// left. An interrupted call is repeated; err is set only when false is returned.
bool 全部写出(int fd, const char* p, size_t n, int& err) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Makes a finished rename durable: sync the folder entry itself.
void 同步文件夹(const fs::path& dir) {
  if (g_同步观察) g_同步观察(dir);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Leftovers of interrupted writes of the same file (a previous launch that died
// mid-write). Only the main thread writes, so any such file is stale by now.
void 清理临时文件(const fs::path& dir, const std::string& 目标文件名) {
  // For the target "zj.json" this removes names starting with ".zj.json.tmp-" and leaves other
  // files' temporaries alone. Errors in listing or removing are ignored, because the new file is
  // already in place by then.
  std::error_code ec;
  const std::string prefix = 临时前缀(目标文件名);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) == 0) {
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}

std::string 时间标记() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

namespace 文件保存与读取_内部 {

std::string 路径文本(const fs::path& path) { return path.generic_string(); }

void 设置同步观察(std::function<void(const fs::path&)> 观察) { g_同步观察 = std::move(观察); }

// Example: with only "a" present, "a/b/c" collects a/b/c, then a/b. The reversed walk makes a/b
// and syncs a, then makes a/b/c and syncs a/b.
std::string 创建文件夹(const fs::path& dir) {
  std::error_code ec;
  if (dir.empty() || fs::is_directory(dir, ec)) return {};
  // The missing folders, outermost first.
  std::vector<fs::path> 缺少;
  for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    缺少.push_back(p);
    // A root is its own parent; without this stop the walk upward would not end.
    if (p == p.parent_path()) break;
  }
  for (auto it = 缺少.rbegin(); it != 缺少.rend(); ++it) {
    // EEXIST is accepted because the folder may have appeared since the check. If the name belongs
    // to something other than a folder, the is_directory test after the loop reports it.
    if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) return 错误文本(errno);
    同步文件夹(it->has_parent_path() ? it->parent_path() : fs::path("."));
  }
  if (!fs::is_directory(dir, ec)) return "不是文件夹";
  return {};
}

std::string 读取全部(const fs::path& path, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 错误文本(errno);
  struct stat st{};
  // The check is made on the open descriptor, so it describes the very file that is read below.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return "不是文件";
  }
  char buf[16384];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may change errno. out is emptied as well, so a failed read hands
      // back no partial text.
      int err = errno;
      ::close(fd);
      out.clear();
      return 错误文本(err);
    }
    if (r == 0) break;
    out.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  return {};
}

// The order carries the guarantee: the bytes are synced before the rename, so the target name does
// not come to point at content that has not reached the disk. Until the rename the old file is
// untouched, and any failure up to it removes the temporary file.
std::string 原子写入(const fs::path& path, const std::string& bytes) {
  const fs::path dir = path.parent_path();
  if (std::string why = 创建文件夹(dir); !why.empty()) return "无法创建文件夹: " + why;

  const std::string 目标文件名 = path.filename().string();
  fs::path tmp;
  int fd = -1;
  // O_EXCL refuses an existing name, such as a leftover from an earlier process with the same pid;
  // the next number is then tried, up to 100 times. Any other error ends the loop at once, with
  // errno still holding the reason.
  for (int tries = 0; tries < 100 && fd < 0; ++tries) {
    tmp = dir / (临时前缀(目标文件名) + std::to_string(::getpid()) + "-" + std::to_string(++g_临时序号));
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "无法创建临时文件: " + 错误文本(errno);

  int err = 0;
  bool ok = 全部写出(fd, bytes.data(), bytes.size(), err);
  if (ok && ::fsync(fd) != 0) {
    err = errno;
    ok = false;
  }
  // close runs even after a failed write, to release the descriptor; testing ok second keeps the
  // first error as the reported one.
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return 错误文本(err);
  }
  同步文件夹(dir);
  // Must follow the rename: by now this write's own temporary file has its final name, so the
  // prefix matches leftovers only.
  清理临时文件(dir, 目标文件名);
  return {};
}

}  // namespace 文件保存与读取_内部

fs::path 文件保存与读取::数据目录() {
  // The override wins even while an engine runs. With neither, the path is empty, which 文件路径 turns
  // into none.
  if (!g_数据目录覆盖.empty()) return g_数据目录覆盖;
  if (eng::Engine* e = eng::Engine::current()) return e->platform().data_dir();
  return {};
}

void 文件保存与读取::设置数据目录(fs::path dir) { g_数据目录覆盖 = std::move(dir); }

bool 文件保存与读取::名称可用(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (char c : part)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::optional<fs::path> 文件保存与读取::文件路径(const std::string& 文件夹, const std::string& 文件名称) {
  if (!名称可用(文件夹) || !名称可用(文件名称)) return std::nullopt;
  fs::path base = 数据目录();
  if (base.empty()) return std::nullopt;
  // The extension is appended to the text, so a dot in the name survives: "a.b" becomes
  // "a.b.json".
  return base / 文件夹 / (文件名称 + ".json");
}

namespace {
// The path of a file, or none with an error line saying why.
std::optional<fs::path> 检查路径(const std::string& 文件夹, const std::string& 文件名称, const char* 操作) {
  if (!文件保存与读取::名称可用(文件夹) || !文件保存与读取::名称可用(文件名称)) {
    eng::log_error(std::string(操作) + ":(" + 文件夹 + "/" + 文件名称 + " )名称不可用");
    return std::nullopt;
  }
  auto p = 文件保存与读取::文件路径(文件夹, 文件名称);
  if (!p) eng::log_error(std::string(操作) + ":(" + 文件夹 + "/" + 文件名称 + " )没有数据目录");
  return p;
}
}  // namespace

void 文件保存与读取::告知无法保存() {
  if (已告知无法保存) return;
  // Set before the message goes out, so a save that fails while it is being shown does not
  // announce itself again.
  已告知无法保存 = true;
  表现::端口().系统消息(k无法保存提示, 5);
}

// The text is written as given, without checking that it is JSON. Only a failed write reaches the
// player; a refused name or absent data folder is just logged by 检查路径.
bool 文件保存与读取::保存(const std::string& json, const std::string& 文件夹, const std::string& 文件名称) {
  auto path = 检查路径(文件夹, 文件名称, "文件保存失败");
  if (!path) return false;
  std::string reason = 文件保存与读取_内部::原子写入(*path, json + "\n");
  if (!reason.empty()) {
    eng::log_error("文件保存失败:(" + 文件夹 + "/" + 文件名称 + " )" + reason);
    告知无法保存();
    return false;
  }
  return true;
}

std::optional<std::string> 文件保存与读取::读取(const std::string& 文件夹, const std::string& 文件名称) {
  auto path = 检查路径(文件夹, 文件名称, "文件读取失败");
  if (!path) return std::nullopt;
  std::error_code ec;
  // Failing to create the folder only warns: the existence check below still decides the result.
  if (std::string why = 文件保存与读取_内部::创建文件夹(path->parent_path()); !why.empty())
    eng::log_warning("无法创建文件夹: " + 文件保存与读取_内部::路径文本(path->parent_path()) + " " + why);
  if (!fs::exists(*path, ec)) {
    eng::log_info("文件不存在");
    return std::nullopt;
  }
  std::string text;
  std::string reason = 文件保存与读取_内部::读取全部(*path, text);
  if (!reason.empty()) {
    eng::log_error("文件读取失败:(" + 文件夹 + "/" + 文件名称 + " )" + reason);
    return std::nullopt;
  }
  return text;
}

std::optional<fs::path> 文件保存与读取::移开损坏文件(const std::string& 文件夹, const std::string& 文件名称) {
  auto path = 检查路径(文件夹, 文件名称, "文件移开失败");
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!fs::exists(*path, ec)) return std::nullopt;
  const std::string base = path->filename().string() + ".bad-" + 时间标记();
  fs::path target = path->parent_path() / base;
  // Files moved aside within the same second share a time mark; the later ones get "-1", "-2" and
  // so on, so earlier copies are kept.
  for (int i = 1; fs::exists(target, ec) && i < 1000; ++i) target = path->parent_path() / (base + "-" + std::to_string(i));
  fs::rename(*path, target, ec);
  if (ec) {
    eng::log_error("文件移开失败:(" + 文件夹 + "/" + 文件名称 + " )" + ec.message());
    return std::nullopt;
  }
  eng::log_warning("损坏的文件已移开: " + 文件保存与读取_内部::路径文本(*path) + " -> " +
                   文件保存与读取_内部::路径文本(target));
  return target;
}
