#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "net/clock/ServerTimeManager.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "worldmap/lines/LineSegmentController.h"
#include "worldmap/lines/LineSegmentSetting.h"

namespace motte::test {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-4F; }
MATCHER(PointsNear, "") { return Distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4F; }

class LinesTest : public Test {
 protected:
  /// A line as the map's template has it: a mesh holder, a renderer and a marker; started by one frame.
  static Handle<LineSegmentSetting> MakeLine(bool withMarker = true) {
    const auto object = SceneObject::Create("Line");
    object->AddComponent<MeshHolder>();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Unlit/Transparent"));
    if (withMarker) SceneObject::Create("ArmyObject", object->transform());
    const auto line = object->AddComponent<LineSegmentSetting>();
    line->LineHeight = 0.5F;
    RunFrames();
    return line;
  }
  static const Mesh& MeshOf(const Component& line) { return *line.GetComponent<MeshHolder>()->sharedMesh; }
  static Vector3 MarkerAt(const LineSegmentSetting& line) { return line.ArmyObject->transform().position(); }
  /// One frame, then the frame step's pass over the worker-thread behaviours.
  static void Step(double seconds = kFrameTime) {
    RunFrames(1, seconds);
    ThreadMonoBehavior::StaticUpdate();
  }

  Handle<Camera> camera = MakePixelCamera(64, 48);
};

TEST_F(LinesTest, CellsAreClampedSeparatedAndTurnedIntoTheMapsPoints) {
  const auto line = MakeLine();
  line->SetPosition(2, 4, 2, 4, 4, 4);
  EXPECT_EQ(line->StartPoint, (Vector2{2, -2}));
  EXPECT_EQ(line->EndPoint, (Vector2{2.001F, -2}));
  EXPECT_NEAR(line->diatance, 0.001F, 1e-6F);

  line->SetPosition(-3, 5, 6, 9, 10, 18);
  EXPECT_EQ(line->StartCell, (Vector2{0, 5}));
  EXPECT_EQ(line->EndCell, (Vector2{6, 9}));
  EXPECT_EQ(line->ServerStartCell, (Vector2{0, 10}));
  EXPECT_EQ(line->ServerEndCell, (Vector2{6, 18}));
  EXPECT_EQ(line->StartPoint, (Vector2{0, -2.5F}));
  EXPECT_EQ(line->EndPoint, (Vector2{6, -4.5F}));
  EXPECT_FLOAT_EQ(line->diatance, 10);

  // Cells set before the line started are filtered when it starts.
  const auto object = SceneObject::Create("Early");
  object->AddComponent<MeshHolder>();
  const auto early = object->AddComponent<LineSegmentSetting>();
  early->StartCell = early->EndCell = {-1, 3};
  RunFrames();
  EXPECT_EQ(early->EndCell, (Vector2{0.001F, 3}));
  EXPECT_EQ(MeshOf(*early).vertices().size(), 4U);
}

TEST_F(LinesTest, TheWholeBandRepeatsItsTextureAlongTheLine) {
  const auto line = MakeLine();
  line->SetPosition(0, 0, 4, 0, 0, 0);
  const Mesh& mesh = MeshOf(*line);
  // Left of the direction at even indices, right at odd ones.
  EXPECT_THAT(
      mesh.vertices(),
      Pointwise(PointsNear(), std::vector<Vector3>{{0, 0.25F, 0}, {0, -0.25F, 0}, {4, 0.25F, 0}, {4, -0.25F, 0}}));
  EXPECT_EQ(mesh.uvs(), (std::vector<Vector2>{{0, 0.75F}, {0, 0.5F}, {8, 0.75F}, {8, 0.5F}}));
  EXPECT_EQ(mesh.uv2s(), std::vector(4, Vector2{1, 0}));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{1, 2, 3, 2, 1, 0}));

  // Downwards on the map the left edge is towards +x.
  line->LineType = 1;
  line->SetPosition(0, 0, 0, 8, 0, 0);
  EXPECT_THAT(mesh.vertices()[0], IsNear(Vector3{0.25F, 0, 0}));
  EXPECT_THAT(mesh.vertices()[3], IsNear(Vector3{-0.25F, -4, 0}));
  EXPECT_EQ(mesh.uvs()[1], (Vector2{0, 0}));
  EXPECT_EQ(mesh.uvs()[2], (Vector2{8, 0.25F}));
}

TEST_F(LinesTest, ShowTypeOneDrawsOnlyTheFadingEndsOfALongEnoughLine) {
  const auto line = MakeLine();
  line->StartAlpha = 2;
  line->EndAlpha = -1;
  line->SetPosition(0, 0, 10, 0, 0, 0);
  line->SetShowType(1);
  const Mesh& mesh = MeshOf(*line);
  std::vector<float> xs;
  for (const Vector3& vertex : mesh.vertices()) xs.push_back(vertex.x);
  EXPECT_THAT(xs, Pointwise(FloatNear(1e-5F), {0, 0, 4, 4, 6, 6, 10, 10}));
  std::vector<float> us;
  for (const Vector2& uv : mesh.uvs()) us.push_back(uv.x);
  EXPECT_THAT(us, Pointwise(FloatNear(1e-5F), {0, 0, 8, 8, 12, 12, 20, 20}));
  EXPECT_EQ(mesh.uvs()[2].y, 0.75F);
  EXPECT_EQ(mesh.uvs()[5].y, 0.5F);
  const Vector2 outer{1, 0}, inner{0, 0};
  EXPECT_EQ(mesh.uv2s(), (std::vector{outer, outer, inner, inner, inner, inner, outer, outer}));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{1, 2, 3, 2, 1, 0, 5, 6, 7, 6, 5, 4}));
  EXPECT_EQ(line->StartAlpha, 1);
  EXPECT_EQ(line->EndAlpha, 0);

  // Too short for two ends of 4: the whole band.
  line->SetPosition(0, 0, 6, 0, 0, 0);
  EXPECT_EQ(mesh.vertices().size(), 4U);
  // An unknown show type leaves the mesh as it was.
  line->SetPosition(0, 0, 10, 0, 0, 0);
  line->SetShowType(2);
  EXPECT_EQ(mesh.vertices().size(), 8U);
  Step();
  EXPECT_EQ(mesh.uvs().size(), 8U);
  // Too short for its ends, a line of any show type is drawn whole.
  line->SetPosition(0, 0, 6, 0, 0, 0);
  EXPECT_EQ(mesh.vertices().size(), 4U);
}

TEST_F(LinesTest, TheEndsFadeInwardsOnTheSecondTextureCoordinates) {
  const auto line = MakeLine();
  line->GetComponent<MeshRenderer>()->SetSharedMaterial(
      New<Material>(Shader::Parse("Test/Opacity", R"(varying float vOpacity;
@vertex
void main() {
  vOpacity = aUv2.x;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
@fragment
void main() { fragColor = vec4(1.0, vOpacity, 0.0, 1.0); })")));
  line->transform().SetPosition({-10, 0, 0});
  line->LineHeight = 4;
  line->SetPosition(0, 0, 20, 0, 0, 0);
  camera->targetTexture = New<RenderTexture>(64, 48);
  const auto pixel = [&](int x) {
    camera->Render();
    return camera->targetTexture->ReadPixels().at(x, 24);
  };
  EXPECT_THAT(pixel(32), IsColor(Color{1, 1, 0, 1}));
  line->SetShowType(1);
  // 1.5 units in from the start, a quarter of the way from the outer opacity 1 to the inner 0.
  EXPECT_TRUE(IsClose(pixel(23), Color{1, 0.625F, 0, 1}, 8));
  EXPECT_TRUE(IsClose(pixel(40), Color{1, 0.625F, 0, 1}, 8));
  EXPECT_THAT(pixel(32), IsColor(kBlack));
}

TEST_F(LinesTest, MarchTimesSetTheScrollSpeed) {
  const auto line = MakeLine();
  struct Case {
    double start, end, planned, speed;
    double scroll;
  };
  for (const Case& c : {Case{0, 60000, 60000, 3600, 1}, Case{0, 30000, 60000, 7200, 2}, Case{0, 1000, 60000, 3600, 14},
                        Case{5000, 5000, 60000, 3600, 14}}) {
    line->SetArmyTime(c.start, c.end, c.planned, c.speed);
    EXPECT_EQ(line->Speed, c.scroll) << c.end;
    EXPECT_FLOAT_EQ(line->armySpeed, static_cast<float>(c.speed) / 3'600'000) << c.end;
  }
  EXPECT_EQ(line->origEndTime, 60000);
  line->LineMaxSpeed = 3;
  line->SetArmyTime(0, 1000, 60000, 3600);
  EXPECT_EQ(line->Speed, 3);
}

TEST_F(LinesTest, TheMarkerWalksByTheServerClockInTheLinesFrame) {
  const auto line = MakeLine();
  line->transform().SetPosition({1, 2, 3});
  line->SetPosition(0, 0, 60, 0, 0, 0);
  line->SetArmyTime(0, 60000, 60000, 3600);
  const auto at = [&](double serverTime) {
    ServerTimeManager::instance().UpdateTime(serverTime);
    Step();
    return MarkerAt(*line);
  };
  // Before the first time from the server the clock reads 0.
  Step();
  EXPECT_THAT(MarkerAt(*line), IsNear(Vector3{1, 2, 2.9F}));
  EXPECT_THAT(at(30000), IsNear(Vector3{31, 2, 2.9F}));
  EXPECT_THAT(at(60000), IsNear(Vector3{61, 2, 2.9F}));
  EXPECT_THAT(at(90000), IsNear(Vector3{61, 2, 2.9F}));

  // A march that ends when it starts stays at the start; one not yet under way waits there too.
  line->SetArmyTime(70000, 70000, 70000, 3600);
  EXPECT_THAT(at(90000), IsNear(Vector3{1, 2, 2.9F}));
  line->SetArmyTime(100000, 160000, 160000, 3600);
  EXPECT_THAT(at(90000), IsNear(Vector3{1, 2, 2.9F}));

  // Turned, the line takes its marker along.
  line->transform().SetEulerAngles({0, 0, 90});
  EXPECT_THAT(at(130000), IsNear(Vector3{1, 32, 2.9F}));
}

TEST_F(LinesTest, TheTextureScrollsByTheScaledTimeAndWraps) {
  const auto line = MakeLine();
  line->SetPosition(0, 0, 4, 0, 0, 0);
  line->SetArmyTime(0, 30000, 60000, 3600);
  Step(0.25);
  EXPECT_EQ(line->uvOffset, -0.5F);
  const Mesh& mesh = MeshOf(*line);
  EXPECT_EQ(mesh.uvs(), (std::vector<Vector2>{{-0.5F, 0.75F}, {-0.5F, 0.5F}, {7.5F, 0.75F}, {7.5F, 0.5F}}));
  EXPECT_THAT(mesh.vertices()[2], IsNear(Vector3{4, 0.25F, 0}));

  // The band and its repeats follow the fields from the next frame on; the geometry waits for a rebuild.
  line->LineType = 4;
  line->LineHeight = 1;
  Step(0);
  EXPECT_EQ(mesh.uvs()[2], (Vector2{3.5F, 1}));
  EXPECT_THAT(mesh.vertices()[2], IsNear(Vector3{4, 0.25F, 0}));

  // A band of no width does not repeat.
  line->LineHeight = 0;
  Step(0);
  EXPECT_EQ(mesh.uvs()[2], (Vector2{-0.5F, 1}));

  line->uvOffset = -999.9F;
  Step(0.1);
  EXPECT_NEAR(line->uvOffset, -0.1F, 1e-3F);
}

TEST_F(LinesTest, ALineOutOfSightStandsStillUnlessVisibilityIsIgnored) {
  const auto line = MakeLine();
  line->SetPosition(0, 0, 4, 0, 0, 0);
  // Four cells in a minute.
  line->SetArmyTime(0, 60000, 60000, 240);
  line->transform().SetPosition({1000, 0, 0});
  ServerTimeManager::instance().UpdateTime(30000);
  Step();
  Step();
  EXPECT_EQ(line->uvOffset, 0);
  EXPECT_THAT(MarkerAt(*line), IsNear(Vector3{1000, 0, 0}));

  line->VisibleCon = false;
  Step();
  EXPECT_EQ(line->uvOffset, static_cast<float>(-kFrameTime));
  EXPECT_THAT(MarkerAt(*line), IsNear(Vector3{1002, 0, -0.1F}));

  // Without a marker or a mesh holder there is nothing to move.
  const auto bare = SceneObject::Create("Bare")->AddComponent<LineSegmentSetting>();
  bare->VisibleCon = false;
  const auto lone = MakeLine(false);
  lone->VisibleCon = false;
  Step();
  EXPECT_EQ(bare->uvOffset, 0);
  EXPECT_FALSE(lone->ArmyObject);
  EXPECT_EQ(lone->uvOffset, static_cast<float>(-kFrameTime));
}

TEST_F(LinesTest, TheLayerKeepsInFrontOfTheCamera) {
  const auto layer = SceneObject::Create("Lines")->AddComponent<LineSegmentController>();
  layer->transform().SetPosition({3, 4, 50});
  Step();
  EXPECT_EQ(layer->transform().position(), (Vector3{3, 4, 50}));
  layer->FollowCamera = camera;
  camera->transform().SetPosition({7, 8, -20});
  Step();
  EXPECT_EQ(layer->transform().position(), (Vector3{3, 4, -15}));
}

TEST_F(LinesTest, ScriptsSetUpAMarch) {
  Script script;
  script.Run(R"(
    local object = Host.SceneObject("Line")
    object:AddComponent(Host.MeshHolder)
    Host.SceneObject("ArmyObject", object.transform)
    local line = object:AddComponent(LineSegmentSetting)
    frames(1)
    line.LineHeight = 1
    line:SetPosition(1, 2, 5, 2, 4, 4)
    line:SetArmyTime(0, 30000, 60000, 3600)
    expect(line.Speed, 2)
    expect(line.EndCell.x, 5)
    expect(object:GetComponent(Host.MeshHolder).mesh.uvs[3].x, 4)
    line:SetShowType(1)
    fails("StartAlpha", function() return line.StartAlpha end)
  )");
}

}  // namespace
}  // namespace motte::test
