// The file layer of every device file: <data folder>/<文件夹>/<文件名称>.json,
// UTF-8 without BOM, one JSON value and a line break. Writes go to a temporary
// file in the same folder that is then renamed over the old one, so a crash
// never leaves a half-written file. Folder and file names that could leave the
// data folder are refused.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

class 文件保存与读取 {
 public:
  /// Replaces the file's content with json and a line break. False (and an error
  /// in the log) when the names are refused or the write fails.
  /// A failed write is logged each time and told to the player once per
  /// launch (the message panel): the game goes on, saving nothing.
  static bool 保存(const std::string& json, const std::string& 文件夹, const std::string& 文件名称);
  static constexpr const char* k无法保存提示 = "存档文件夹无法写入: 本次的进度和设置不会保存";
  /// The player was told that saving fails (this launch).
  static inline bool 已告知无法保存 = false;
  /// Tells the player once per launch that saving fails (every failed write calls it).
  static void 告知无法保存();
  /// The whole file text; none (and "文件不存在" in the log) when the file does not exist.
  /// Creates the folder if missing.
  static std::optional<std::string> 读取(const std::string& 文件夹, const std::string& 文件名称);

  /// The persistent data folder: the platform's, unless a test set another.
  static std::filesystem::path 数据目录();
  static void 设置数据目录(std::filesystem::path dir);  // empty: back to the platform's
  /// The path of a file; none for a refused name.
  static std::optional<std::filesystem::path> 文件路径(const std::string& 文件夹, const std::string& 文件名称);
  /// A name part is usable when non-empty, not "." or "..", and free of "/", "\\" and NUL.
  static bool 名称可用(const std::string& part);
  /// Moves an unreadable file aside as <name>.json.bad-<time>, with a warning; returns the new path.
  static std::optional<std::filesystem::path> 移开损坏文件(const std::string& 文件夹, const std::string& 文件名称);
};
