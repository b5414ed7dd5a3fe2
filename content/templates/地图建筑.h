// The building sets of the map regions, under "地图建筑/<block kind>/普通建筑/
// <set>": each set's children are its buildings, laid out by block offset
// from the region's peak; the buildings are enemy structures tagged "建筑"
// (watchtowers that shoot, depots, a command post, crystal pylons, ruins and a
// radar), drawn in the enemies' colours. Also the decorations and pickups
// the blocks scatter, under "地图物体/".
#pragma once
#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace content {

/// One building set: its template path and the block kind it is for.
struct 建筑群模板 {
  std::string 路径;
  std::string 区块类型名;
  std::string 名称;
};

/// Every building set, in the order they are registered (the order a region's
/// candidates are drawn from).
const std::vector<建筑群模板>& 全部建筑群();

inline constexpr const char* k石块 = "地图物体/石块";
inline constexpr const char* k灌木 = "地图物体/灌木";
inline constexpr const char* k残骸 = "地图物体/残骸";
inline constexpr const char* k晶石 = "地图物体/晶石";

/// Registers the set templates, their buildings and the scattered objects.
void 注册地图建筑模板();

/// Fills the loading scene's building root: "<block kind>/<building kind>/<set>", one
/// inactive copy of each set carrying its 区块建筑生成, for the loader to register.
void 放置区块建筑(eng::Object& 根);

}  // namespace content
