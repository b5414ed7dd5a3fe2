// A merge rule: 数量 identical copies of item ID become item 合成ID.
#pragma once

struct 配件升级类 {
  int ID = 0;
  int 数量 = 0;
  int 合成ID = 0;
};
