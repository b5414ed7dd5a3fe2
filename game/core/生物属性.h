// The common base of every creature's attribute component (enemies, allies,
// buildings): what code that hits, heals or slows a creature may ask of it
// without knowing which kind of creature it is (buffs, melee strikes).
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "game/core/伤害参数类.h"

class 生物属性 : public eng::Comp<生物属性> {
 public:
  /// A hit (or a heal, for a negative amount) through the creature's own intake.
  virtual void 生命变化(std::shared_ptr<伤害参数类> 伤害参数) { (void)伤害参数; }
  /// A heal of val.
  virtual void 生命回复(int val) { (void)val; }
  /// Slows the creature for the current attribute period (1 or more stops it).
  virtual void 减速(float 幅度) { (void)幅度; }
  /// The creature's maximum life.
  virtual int 生命上限() const { return 0; }
  /// The creature's life now (what a hit flash watches).
  virtual int 当前生命() const { return 0; }
  /// An allied unit's attributes (what heals by beam and drone look for on an object tagged
  /// "友方"; a tower's plain attributes do not qualify).
  virtual bool 是友方属性() const { return false; }
};
