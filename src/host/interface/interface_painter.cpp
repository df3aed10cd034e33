#include "host/interface/interface_painter.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

#include <glm/gtc/matrix_transform.hpp>

namespace host {

using namespace engine;

namespace {

/// Pixels. Larger text is stretched from glyphs of this size.
constexpr int k_largestGlyph = 192;
/// World text changes size with every step of the camera, so it makes do with every fourth size.
constexpr float k_worldGlyphStep = 4;

/// How many pixels a unit of a sheet covers at its origin; 0 behind the camera.
float PixelsPerUnit(const Mat4& toClip, Vec2 viewport)
{
    const auto project = [&](Vec4 point) { return Vec2(point) / point.w * viewport / 2.0f; };
    return toClip[3].w > 0 ? Distance(project(toClip[3]), project(toClip[3] + toClip[1])) : 0;
}

/// Neither turned, mirrored nor squashed, so that a glyph's pixels can fall exactly on the screen's.
bool IsUpright(const FlatPose& pose)
{
    return pose.right.y == 0 && pose.up.x == 0 && pose.right.x > 0 && pose.right.x == pose.up.y;
}

} // namespace

void InterfacePainter::Draw(glm::ivec2 windowSize, gl::DrawCounts& counts)
{
    Service<Interface>().widgets.Draw(m_list);
    m_glyphs.BeginFrame();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vec2 pixels = windowSize;
    const Ref<Camera> camera = Camera::Front();
    for (const DrawList::Sheet& sheet : m_list.sheets()) {
        if (!sheet.toWorld) {
            m_worldScale.reset();
            DrawSheet(sheet, glm::ortho(0.0f, pixels.x, 0.0f, pixels.y), counts);
        } else if (camera) {
            const Mat4 toClip = camera->worldToClip() * *sheet.toWorld;
            m_worldScale = PixelsPerUnit(toClip, pixels);
            if (*m_worldScale > 0)
                DrawSheet(sheet, toClip, counts);
        }
    }
}

void InterfacePainter::DrawSheet(const DrawList::Sheet& sheet, const Mat4& toClip, gl::DrawCounts& counts)
{
    m_batch.Begin(toClip, m_glyphs.texture(), counts);
    for (const DrawList::Item& item : m_list.items().subspan(sheet.first, sheet.count))
        std::visit([&](const auto& shape) { Paint(shape, item.clip); }, item.shape);
    m_batch.Flush();
}

void InterfacePainter::Paint(const Box& box, const Region& clip)
{
    const Vec2 half = box.placement.size / 2.0f;
    // The quad reaches past the edge by as much as that is smoothed or blurred.
    const Vec2 reach = half + box.blur + 1.0f;
    const Quad quad{.pose = box.placement.pose,
                    .corners = {-reach, box.fill < 1 ? Lerp(-half.x, half.x, box.fill) : reach.x, reach.y},
                    .top = box.top,
                    .bottom = box.bottom,
                    .outlineColor = box.outlineColor,
                    .halfSize = half,
                    .radius = box.radius,
                    .outline = box.outline,
                    .blur = box.blur,
                    .clip = clip};
    if (box.sprite)
        PaintSprite(quad, *box.sprite);
    else
        m_batch.Add(quad);
}

/// In up to nine pieces: the corners keep their size, the edges stretch one way and the middle both ways.
void InterfacePainter::PaintSprite(const Quad& whole, const Texture& sprite)
{
    m_batch.UseSprite(m_textures.Get(sprite));

    const Vec2 half = whole.halfSize;
    const Vec2 inner = glm::max(half - sprite.border, 0.0f);
    const Vec2 points[] = {-half, -inner, inner, half};
    // Half a texel in, because the texture repeats.
    const Vec2 edge = 0.5f / sprite.size;
    const Vec2 border = glm::max(sprite.border / sprite.size, edge);
    const Vec2 uvs[] = {edge, border, 1.0f - border, 1.0f - edge};

    Quad piece = whole;
    piece.kind = Quad::k_sprite;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const float right = std::min(points[x + 1].x, whole.corners.z);
            const float rightU = Lerp(uvs[x].x, uvs[x + 1].x, InverseLerp(points[x].x, points[x + 1].x, right));
            piece.corners = {points[x].x, points[y].y, right, points[y + 1].y};
            piece.uv = {uvs[x].x, uvs[y].y, rightU, uvs[y + 1].y};
            if (right > points[x].x && points[y + 1].y > points[y].y)
                m_batch.Add(piece);
        }
    }
}

void InterfacePainter::Paint(const Label& label, const Region& clip)
{
    const FlatPose& pose = label.placement.pose;
    const float pixels = label.style.fontSize * pose.scale() * m_worldScale.value_or(1);
    if (!(pixels >= 1))
        return;
    const float wanted = m_worldScale ? std::ceil(pixels / k_worldGlyphStep) * k_worldGlyphStep : std::round(pixels);
    const int size = static_cast<int>(std::min<float>(wanted, k_largestGlyph));
    const float unitsPerTexel = label.style.fontSize / static_cast<float>(size);
    const int swell = static_cast<int>(std::round(Clamp<float>(label.swell / unitsPerTexel, 0, size)));
    const bool crisp = !m_worldScale && wanted <= k_largestGlyph && IsUpright(pose);

    Quad quad{.top = label.color, .bottom = label.color, .kind = Quad::k_glyph, .clip = clip};
    for (const TextLayout::Letter& letter : m_textLayout.Arrange(label.text, label.style, label.placement.size)) {
        const GlyphAtlas::Glyph& glyph = m_glyphs.Find({letter.code, size, swell, label.style.bold});
        quad.pose = crisp ? FlatPose{glm::round(pose.Apply(letter.pen))}
                          : pose * FlatPose{letter.pen, {unitsPerTexel, 0}, {0, unitsPerTexel}};
        quad.corners = glyph.corners;
        quad.uv = glyph.uv;
        m_batch.Add(quad);
    }
}

} // namespace host
