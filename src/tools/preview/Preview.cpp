/*
 * Renders chosen sprites and templates into one bitmap, a strip of pictures taken at intervals.
 * TakePreview() lays the subjects out, sizes the screen and aims the camera, and then switches
 * nodes on and off, which works only once they exist. After a lead time it sets the animation
 * triggers and parameters, and from there it alternates between capturing and playing on.
 * Arrange() and Aim() share the grid from Columns() and GridSize(), so the camera stays centred on
 * the figures.
 */
#include "tools/preview/Preview.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWidestStrip = 2200;
constexpr Color kFloor = Color::Bytes(0x58, 0x53, 0x79);
// Figures stand on their pivot, so it goes this share of a cell below the middle.
constexpr float kFeetDrop = 0.25f;
const Vec2 kCanvas{kCanvasWidth, kCanvasHeight};

using Subjects = std::vector<Handle<Node>>;

// Without a set number the grid is about square: 5 paths have a root of 2.24, which makes 3
// columns.
int Columns(const PreviewOptions& options) {
  return options.Columns > 0 ? options.Columns : static_cast<int>(std::ceil(std::sqrt(options.Paths.size())));
}

// In world units.
Vec2 GridSize(const PreviewOptions& options) {
  const int columns = Columns(options);
  // The rows are rounded up: 5 paths in 3 columns take (5 + 3 - 1) / 3 = 2 rows.
  return Vec2(columns, (std::ssize(options.Paths) + columns - 1) / columns) * options.Cell;
}

// A set size wins over everything. An interface takes the whole canvas scaled by the zoom, a view
// of a given place takes the canvas unscaled, and otherwise the picture fits the grid.
Vec2 PictureSize(const PreviewOptions& options) {
  if (options.Size) return Vec2((*options.Size)[0], (*options.Size)[1]);
  if (options.Ui) return kCanvas * options.Zoom;
  return options.At ? kCanvas : GridSize(options) * options.Zoom / kWorldUnitsPerPixel;
}

Node* Instantiate(const std::string& path, Node* parent) {
  // A path with an .svg behind it becomes a bare sprite on a new node. Other paths are loaded as
  // templates, and the result is null when there is none.
  if (Content::Exists(path + ".svg")) {
    Node* node = Node::Create(path, parent);
    node->Add<SpriteRenderer>()->Sprite = Sprite(path);
    return node;
  }
  const Node* source = Templates::Load(path);
  if (!source) return nullptr;
  // Canvases don't nest.
  return source->Clone(source->GetInChildren<Overlay>(Inactive::Include) ? nullptr : parent);
}

Subjects Arrange(const PreviewOptions& options) {
  Node* canvas = options.Ui ? Node::Create("Canvas") : nullptr;
  if (canvas) canvas->Add(*ComponentType::Find("Canvas"));
  Subjects subjects;
  const int columns = Columns(options);
  for (const std::string& path : options.Paths) {
    const int place = static_cast<int>(subjects.size());
    // A path that fails to load keeps its null entry, so its cell stays empty and the later
    // figures don't move up. Whoever goes through the subjects has to skip the nulls.
    const Handle<Node> node = subjects.emplace_back(Instantiate(path, canvas));
    if (!node) continue;
    node->SetActive(true);
    // Fills rows from the left, downwards: in 3 columns, place 4 lands in column 1 of row -1.
    if (!canvas) node->SetLocalPosition(Vec3(place % columns, -(place / columns), 0) * options.Cell);
  }
  return subjects;
}

// The screen is always portrait, so it is made large enough to cut the picture out of its middle.
void Aim(const PreviewOptions& options, Vec2 picture) {
  // The larger of the two ratios is used for both sides, which keeps the canvas's shape and still
  // fits the picture. A picture as tall as the canvas but twice as wide needs a screen twice as
  // large each way.
  const Vec2 screen = kCanvas * std::max(picture.x / kCanvas.x, picture.y / kCanvas.y);
  Screen::SetSize(static_cast<int>(std::ceil(screen.x)), static_cast<int>(std::ceil(screen.y)));
  Node* node = Node::Create("Camera");
  Camera* camera = node->Add<Camera>();
  camera->Background = kFloor;
  // Half the screen's height, turned from pixels into world units. A higher zoom makes it smaller,
  // so the figures look larger.
  camera->Size = screen.y / 2 * kWorldUnitsPerPixel / options.Zoom;
  // The first figure stands at the origin and the rows go down, hence the -2. A grid of 3 by 2
  // with cells of 2 gives ((6, 4) - 2) / (2, -2) = (2, -1), and the feet drop raises that to (2,
  // -0.5).
  const Vec2 middle = (GridSize(options) - options.Cell) / Vec2{2, -2} + Vec2{0, kFeetDrop * options.Cell};
  node->SetPosition({options.At ? Vec2{(*options.At)[0], (*options.At)[1]} : middle, 0});
}

void Switch(const std::vector<std::string>& names, bool active) {
  for (const std::string& name : names) {
    // The part before the first slash is looked for anywhere in the scene, and the rest is a path
    // from there. For "Body/Arm/Hand", Body is found first and then "Arm/Hand" under it.
    const std::size_t slash = name.find('/');
    Node* node = Scene::Root().FindDescendant(name.substr(0, slash));
    if (node && slash != std::string::npos) node = node->Find(name.substr(slash + 1));
    node ? node->SetActive(active) : Log::Error("There is no node \"{}\"", name);
  }
}

void Play(Engine& run, const Subjects& subjects, Vec2 velocity, float seconds) {
  // Steps by whole frames and then by what remains: 0.04 s becomes two steps of 1/60 s and one of
  // about 0.0067 s. The small threshold keeps a rounding remainder from causing an extra step of
  // almost no length.
  for (; seconds > kFrame / 100; seconds -= kFrame) {
    const float step = std::min(seconds, kFrame);
    for (Node* node : subjects) {
      // The figures are moved by hand before each step, so the step already sees them in their new
      // places.
      if (node) node->SetLocalPosition(node->LocalPosition() + Vec3{velocity * step, 0});
    }
    run.Step(step);
  }
}

}  // namespace

Bitmap TakePreview(Engine& run, const PreviewOptions& options) {
  const Subjects subjects = Arrange(options);
  const Vec2 picture = PictureSize(options);
  Aim(options, picture);
  Switch(options.Shown, true);
  Switch(options.Hidden, false);
  const Vec2 velocity{options.Velocity[0], options.Velocity[1]};
  Play(run, subjects, velocity, options.Lead);

  Scene::Root().ForEachInChildren<Animator>(Inactive::Skip, [&](Animator& animator) {
    for (const std::string& trigger : options.Triggers) animator.SetTrigger(NameHash(trigger));
    for (const auto& [name, value] : options.Parameters) animator.SetFloat(NameHash(name), value);
  });
  // At least one frame is played, even for a time of 0, so that the triggers and parameters have
  // been through a step before the first capture.
  Play(run, subjects, velocity, std::max(options.Time, kFrame));

  const int width = std::max(static_cast<int>(picture.x), 1), height = std::max(static_cast<int>(picture.y), 1);
  // As many pictures side by side as the widest strip allows: at a width of 500 that is 2200 / 500
  // = 4, so 10 frames fill 3 rows. A picture wider than the strip still gets one column. Frames
  // has to be at least 1, as std::clamp needs its bounds in order.
  const int columns = std::clamp(kWidestStrip / width, 1, options.Frames);
  Bitmap strip{columns * width, (options.Frames + columns - 1) / columns * height, {0, 0, 0, 255}};
  for (int frame = 0; frame < options.Frames; ++frame) {
    const Bitmap screen = Screen::Capture();
    // The screen is at least as large as the picture both ways, so equal margins are cut off and
    // the middle, where the camera aims, is kept.
    strip.Paste(screen.Crop({(screen.Width - width) / 2, (screen.Height - height) / 2, width, height}),
                frame % columns * width, frame / columns * height);
    Play(run, subjects, velocity, options.Every);
  }
  return strip;
}
