// Where every subsystem enters its resets (game/core/运行重置.h), and the two
// ways the game uses the list: the start of a run and a return to program
// start. This sits above every subsystem, so it is the one place that knows
// them all; both functions enter the entries first, so neither can run on a
// list that is still empty.
#pragma once

namespace 运行重置 {

/// Enters every subsystem's entries, folder by folder from the bottom (the first call; later calls do nothing).
void 登记全部();
/// The reset steps of the start of a run, in the run start's order.
void 开局();
/// Every process-wide static back at its program-start value (the tests, before and after each case).
void 全部重置();

}  // namespace 运行重置
