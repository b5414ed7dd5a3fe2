// Sounds in the templates: every enemy is heard when hurt and when it dies,
// and the death sound outlives the enemy; every turret family fires with a
// shot of its weight through a sound player that stays on the turret.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人_特殊类.h"
#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "engine/core/audio.h"
#include "game/combat/发射器音效.h"
#include "game/combat/炮台_激光.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"
#include "game/ui/播放音效.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Plays enemy and turret sounds in a running game and looks at the audio sources to see which clip
// sounds and on which object. Setup registers the sounds before the templates that name them, then
// creates the system object that holds the event trigger and the creature list. The death check
// relies on a search through root objects, which separates a free-standing sound from the player
// attached to an enemy inside its group. Turrets are spawned, triggered by message and removed one
// at a time, while the laser is checked on its template alone.
struct 模板音效测试 : 游戏测试 {
  eng::Object* 组 = nullptr;

  void SetUp() override {
    content::注册音效();
    content::注册敌人模板_射击类();
    content::注册敌人模板_特殊类();
    content::定义_炮台_补充();
    eng::Object& sys = e.create("游戏系统");
    sys.add<触发事件>();
    sys.add<生物列表>();
    组 = &e.create("敌人组");
    // Hits on enemies are scaled by the player's attack multiplier.
    玩家状态::攻击力加成 = 1;
  }

  /// The root sound players playing this clip.
  std::vector<播放音效*> 正在播放(std::string_view clip) const {
    std::vector<播放音效*> out;
    for (const eng::Ref<eng::Object>& r : e.roots())
      if (eng::Object* o = r.get(); o && !o->destroyed_pending())
        if (auto* p = o->get<播放音效>())
          if (eng::AudioSource* s = p->播放器.get(); s && s->clip == clip && s->playing()) out.push_back(p);
    return out;
  }
};

// Player-side physical damage with no source objects, the same kind of parameter a bullet would
// deliver.
std::shared_ptr<伤害参数类> 一击(int 伤害) {
  return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
}

TEST_F(模板音效测试, EveryEnemyIsHeardWhenHurtAndItsDeathSoundOutlivesIt) {
  struct Case {
    std::string path;
    const char* 死亡音效;
  };
  // Pairs each enemy with its death clip: the tracking ball and the insect end with a small
  // explosion, the others share the ordinary death sound.
  const Case cases[] = {
      {content::k敌人_飞机, content::k音效_敌人_死亡},  {content::k敌人_飞机_02, content::k音效_敌人_死亡},
      {content::k敌人_坦克, content::k音效_敌人_死亡},  {content::k敌人_投射手, content::k音效_敌人_死亡},
      {content::k敌人_跟踪球, content::k音效_爆炸_小},  {std::string(content::k敌人_自爆虫), content::k音效_爆炸_小},
      {std::string(content::k敌人_冰球), content::k音效_敌人_死亡},
      {std::string(content::k敌人_冰球_小), content::k音效_敌人_死亡},
      {std::string(content::k敌人_吞噬者), content::k音效_敌人_死亡},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    eng::Object* t = eng::load(c.path);
    ASSERT_NE(t, nullptr);
    // The position advances by 10 for each case, from x = 10 to x = 90, so a death sound left at
    // the wrong enemy's place fails the position check.
    eng::Object* o = e.instantiate(*t, {x += 10, 0, 0}, 0, 组);
    ASSERT_NE(o, nullptr);
    // One frame lets the copy start up before its sound player and audio source are examined.
    app.run_frames(1);
    // The devourer is a chain: each segment is an enemy of its own.
    敌人属性* a = o->get_in_children<敌人属性>();
    ASSERT_NE(a, nullptr);
    eng::Object& 身 = a->object();
    const 播放音效* p = 身.get<播放音效>();
    ASSERT_NE(p, nullptr);
    // With this flag set, the end of a hurt sound would take the living enemy with it.
    EXPECT_FALSE(p->播放销毁);
    eng::AudioSource* s = a->播放音效.get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, p->播放器.get()) << "the attributes play through the enemy's sound player";

    const int 前 = a->生命;
    eng::send(&身, 消息::生命变化, 一击(5));
    // The hit must really cost life, otherwise a sound played for a rejected hit would pass.
    EXPECT_LT(a->生命, 前);
    EXPECT_TRUE(s->playing());
    EXPECT_EQ(s->clip, content::k音效_敌人_受伤);

    // Position and reference are taken while the enemy exists; after its end the body must not be
    // touched, and the reference then tells that it is gone.
    const eng::Vec3 死处 = 身.position();
    const eng::Ref<eng::Object> 敌 = 身.ref();
    a->敌人结束();
    app.run_frames(2);
    EXPECT_FALSE(敌);
    const auto 死亡 = 正在播放(c.死亡音效);
    // Exactly one: none would mean the sound died with the enemy, and two that the death was
    // sounded twice.
    ASSERT_EQ(死亡.size(), 1u);
    EXPECT_EQ(死亡[0]->object().position().xy(), 死处.xy());
    // The sound has to finish as well as start. Most cases share a clip, so one still playing
    // would spoil the count of the next case.
    app.run_seconds(3);
    EXPECT_TRUE(正在播放(c.死亡音效).empty());
  }
}

TEST_F(模板音效测试, EachTurretFamilyFiresWithAShotOfItsWeight) {
  struct Case {
    const char* 名;
    const char* 音效;
  };
  // Light, medium and heavy clips go by turret family and not by level: Lv1 machine guns and Lv4
  // claws both use the light one.
  const Case cases[] = {
      {"机枪Lv1", content::k音效_射击_轻},         {"'利爪'机枪Lv4", content::k音效_射击_轻},
      {"散弹Lv2", content::k音效_射击_轻},         {"喷火器Lv1", content::k音效_射击_轻},
      {"酸液炮Lv1", content::k音效_射击_轻},       {"轨道炮Lv3", content::k音效_射击_中},
      {"电能炮Lv1", content::k音效_射击_中},       {"电塔Lv2", content::k音效_射击_中},
      {"蜂巢Lv1", content::k音效_射击_中},         {"战斗无人机MK1", content::k音效_射击_中},
      {"导弹发射架Lv1", content::k音效_射击_重},   {"榴弹发射器Lv2", content::k音效_射击_重},
      {"巨炮Lv1", content::k音效_射击_重},         {"黑洞发射器Lv1", content::k音效_射击_重},
      {"地雷发射器Lv3", content::k音效_射击_重},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    eng::Object* t = eng::load(std::string(content::k炮台路径) + c.名);
    ASSERT_NE(t, nullptr);
    eng::Object* o = e.instantiate(*t, {0, 0, 0}, 0);
    ASSERT_NE(o, nullptr);
    // The turret gets a frame to start before it is told to play.
    app.run_frames(1);
    // A volley tells its launcher to play.
    eng::send(o, 消息::播放);
    eng::AudioSource* s = o->get<eng::AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip, c.音效);
    EXPECT_TRUE(s->playing());
    ASSERT_NE(o->get<播放音效>(), nullptr);
    EXPECT_FALSE(o->get<播放音效>()->播放销毁);
    // The reference is taken before the wait, so a turret removed when its clip ended would show
    // as empty instead of leaving a stale pointer.
    const eng::Ref<eng::Object> 炮 = o->ref();
    app.run_seconds(1);
    EXPECT_TRUE(炮) << "the turret stays after its shot has ended";
    // Every turret is placed at the origin, so each is removed before the next one arrives.
    eng::destroy(o);
    app.run_frames(1);
  }
}

// The laser names its clips in its own fields, beam and charging, instead of taking a shot sound
// by weight. Reading the template is enough, as nothing here has to be heard.
TEST_F(模板音效测试, TheLaserHumsWithItsBeamClip) {
  eng::Object* t = eng::load(std::string(content::k炮台路径) + "激光Lv1");
  ASSERT_NE(t, nullptr);
  const 炮台_激光* k = t->get<炮台_激光>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->射线音效, content::k音效_激光_射线);
  EXPECT_EQ(k->蓄力音效, content::k音效_激光_蓄力);
  // Matching names would pass even if no such sound existed, so the beam clip must also be
  // registered with the audio system.
  EXPECT_TRUE(eng::audio::clip_registered(k->射线音效));
  ASSERT_NE(t->get<播放音效>(), nullptr);
  EXPECT_FALSE(t->get<播放音效>()->播放销毁);
}

}  // namespace
