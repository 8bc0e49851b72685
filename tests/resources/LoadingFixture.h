/*
 * Gives tests of asset loading a small packed game, a way to start loading it and a record of what
 * each load answered. A derived fixture calls Start, usually from its constructor; tests then
 * issue loads with Note as the callback and run frames until enough answers are in.
 */
#pragma once

#include "host/core/Convert.h"
#include "host/render/Material.h"
#include "resources/loading/AssetManager.h"
#include "resources/versions/ResVO.h"
#include "support/AssetRuntime.h"
#include "support/GameFolder.h"
#include "support/Testing.h"

namespace motte::test {

/// A game in which the materials "Stone.mat" and "Wall.mat" need the bundle of "Shared_A/rock.png".
class LoadingFixture : public Test {
 protected:
  // The configuration has to be in place before the game is packed and opened, and loading starts
  // last, on the opened game.
  void Start(std::string config = GameFolder::kPlainBundles) {
    game.config = std::move(config);
    game.PackAndOpen();
    StartAssetLoading();
  }

  /// Notes each answer: its parameter, which is a text, and the asset under that.
  AssetCallback Note() {
    // A repeated text is added to the answers again but replaces the earlier asset. The callback
    // holds this fixture, so it must not be called after the fixture is gone.
    return [this](const Value& asset, const Value& parm) {
      answered.push_back(parm.AsText());
      assets[parm.AsText()] = asset;
    };
  }
  void Load(const std::string& path) { AssetManager::LoadAsset(path, Note(), path); }
  // The count is a total since the list was last cleared: after two answers, waiting for one more
  // means asking for 3.
  [[nodiscard]] bool AwaitAnswers(size_t count) {
    return RunUntil([&] { return answered.size() >= count; }, frameTime);
  }

  // HasAB is asked with the real path of the bundle, not with the path of the asset.
  static bool IsRegistered(std::string_view path) { return AssetManager::HasAB(BundleOf(path)->realPath()); }
  static bool HasItsTexture(const Value& material) {
    return material.As<Material>() && material.As<Material>()->mainTexture();
  }

  static constexpr const char* kMaterial =
      R"({"shader": "Unlit/Texture", "values": {"_MainTex": "Shared_A/rock.png"}})";

  GameFolder game{{{"ResourcesData/Shared_A/rock.png", PngOf(2, 2)},
                   {"ResourcesData/Shared_A/moss.png", PngOf(2, 2, 0x00FF00)},
                   {"ResourcesData/Stone.mat", kMaterial},
                   {"ResourcesData/Wall.mat", kMaterial},
                   {"ResourcesData/sky.png", PngOf(4, 4)},
                   {"ResourcesData/Config/data.txt", "plain"},
                   {"ResourcesData/Config/data_jit.bytes", "compiled"},
                   {"ResourcesData/LuaScript/Game/Main.lua", "return 1"},
                   {"CustomDatas/Audio/theme.bank", "sound"}}};
  double frameTime = kFrameTime;
  std::vector<std::string> answered;
  std::map<std::string, Value> assets;
  LogCapture log;
};

}  // namespace motte::test
