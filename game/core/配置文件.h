// The settings file ("Config", "config"): written from and read into the
// process-wide settings of 游戏设置.
#pragma once

namespace 配置文件 {
/// Writes 当前版本, 玩家名称 and the three volumes of 游戏设置.
void 保存();
/// Applies the file's player name and volumes (clamped to [0, 1]) to 游戏设置.
/// False when the file is missing or empty, or when it does not parse; an
/// unparsable file is moved aside first, so the caller can write defaults.
bool 读取();
}  // namespace 配置文件
