// Internals of the device-file layer shared by the file tools: a write that
// reports why it failed instead of logging, so each caller logs its own line.
#pragma once
#include <filesystem>
#include <string>

namespace 文件保存与读取_内部 {
/// Writes bytes to path atomically (temporary file in the same folder, fsync,
/// rename over the target; the folder is created). Empty on success, otherwise
/// the reason of the failure.
std::string 原子写入(const std::filesystem::path& path, const std::string& bytes);
/// Reads a whole regular file into out. Empty on success, otherwise the reason.
std::string 读取全部(const std::filesystem::path& path, std::string& out);
/// Path as UTF-8 text with "/" separators, for log lines.
std::string 路径文本(const std::filesystem::path& path);
}  // namespace 文件保存与读取_内部
