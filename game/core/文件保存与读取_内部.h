// Internals of the device-file layer shared by the file tools: a write that
// reports why it failed instead of logging, so each caller logs its own line.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace 文件保存与读取_内部 {
/// Writes bytes to path atomically (temporary file in the same folder, fsync,
/// rename over the target; the folder is created). Empty on success, otherwise
/// the reason of the failure.
std::string 原子写入(const std::filesystem::path& path, const std::string& bytes);
/// Creates dir and every missing folder above it. A new folder is only durable once
/// the folder holding its entry is synced too (a power cut otherwise loses it with
/// every file in it), so each creation is followed by a sync of its parent. Empty on
/// success, otherwise the reason.
std::string 创建文件夹(const std::filesystem::path& dir);
/// Called with every folder the layer syncs; for tests (none: nobody watches).
void 设置同步观察(std::function<void(const std::filesystem::path&)> 观察);
/// Reads a whole regular file into out. Empty on success, otherwise the reason.
std::string 读取全部(const std::filesystem::path& path, std::string& out);
/// Path as UTF-8 text with "/" separators, for log lines.
std::string 路径文本(const std::filesystem::path& path);
}  // namespace 文件保存与读取_内部
