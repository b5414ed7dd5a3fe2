// What the shared weapon list of management mode is open for: discarding
// held items for their price, choosing a turret for a weapon slot, or
// choosing items for another panel (the shop buys them back, the merge menu
// takes them as target or materials). The list's receiver hears each choice
// as 消息::武器列表选中武器.
#pragma once

enum class 武器列表用途 : int { 丢弃 = 0, 安装武器 = 1, 选中 = 2 };
