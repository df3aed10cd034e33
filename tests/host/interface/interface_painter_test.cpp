/*
 * Renders one sprite on a screen canvas and on a canvas in the world, then reads pixels of the
 * captured picture to show that neither is mirrored or upside down.
 */
#include "engine/scene/screen.h"
#include "host/display.h"
#include "support/world_fixture.h"

namespace host {
namespace {

using namespace engine;

using InterfacePainterTest = WorldTest;

TEST_F(InterfacePainterTest, ScreenAndWorldCanvasesShowASpriteTheRightWayRound)
{
    // Must match the size of the Display below, because the points tested are pixels of its
    // picture.
    Service<Screen>().size = {320, 180};
    Load(R"({
      "assets": { "Flag": { "type": "Texture", "layers": [
        { "color": [0, 0, 1] }, { "shape": "Rectangle", "center": [-16, 16], "size": [32, 32], "color": [1, 0, 0] } ] } },
      "objects": [
        { "name": "Camera", "position": [0, 0, -2], "components": [{ "type": "Camera" }] },
        { "name": "World", "components": [{ "type": "Canvas", "inWorld": true }, { "type": "Image", "sprite": "Flag" }] },
        { "name": "Screen", "components": [{ "type": "Canvas" }], "children": [{ "name": "Corner", "components": [
          { "type": "Rectangle", "size": [320, 320], "anchor": "BottomLeft" }, { "type": "Image", "sprite": "Flag" }] }] }
      ] })");
    Step();

    const Pixels picture = Display(Window::Kind::Offscreen, {320, 180}).Capture();
    // Four bytes make a pixel, and row 0 is the bottom one, as the BottomLeft widget is looked for
    // at y = 40.
    const auto colorAt = [&](glm::ivec2 point) {
        const std::uint8_t* pixel = &picture.rgba.at(4 * (point.y * picture.width + point.x));
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    };
    // The interface is 720 units along the smaller side, here 180 pixels, so 320 units make 80
    // pixels and the corner image is centred on (40, 40). The world canvas lies straight ahead of
    // the camera, at (160, 90).
    for (const glm::ivec2& center : {glm::ivec2(40, 40), glm::ivec2(160, 90)}) {
        // Red belongs in the upper left quarter only. A flip sideways would turn the upper right
        // red, a flip upside down the lower left, and a half turn would leave the upper left blue.
        EXPECT_THAT(colorAt(center + glm::ivec2(-20, 20)), IsWithin(Vec3(1, 0, 0), 0.02f));
        EXPECT_THAT(colorAt(center + glm::ivec2(20, 20)), IsWithin(Vec3(0, 0, 1), 0.02f));
        EXPECT_THAT(colorAt(center + glm::ivec2(-20, -20)), IsWithin(Vec3(0, 0, 1), 0.02f));
    }
}

} // namespace
} // namespace host
