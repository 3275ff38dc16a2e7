#include "presentation/look/RuvoArt.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "presentation/look/ArtKit.h"

namespace ruvo::ruvo_art {
namespace {

// Every pose is drawn in world units about its own middle and mapped into the box with the art
// kit's InBox, so circles stay round and strokes keep their width.
using namespace art_kit;

enum class Face { Calm, Joy, Sorrow };

// What changes from one pose to the next; the body, legs, tail and head stay put.
struct Pose {
    // The left arm from the shoulder out (the right one is its mirror) and the left paw.
    std::vector<Vec2> arm;
    Vec2 paw;
    // Arms that lie over the body get an outline of their own, drawn over the belly.
    bool armsInFront = false;
    // Degrees the ears turn outwards about their roots.
    float earDroop = 0.0f;
    Face face = Face::Calm;
};

Art DrawRuvo(std::string name, const Pose& pose) {
    const Color fur = Color::Hex(0xD9823B), furShade = Color::Hex(0xA95A22), belly = Color::Hex(0xF6DDB6);
    const Color ink = Color::Hex(0x3A1E0C), earInside = Color::Hex(0xF2A3A3), dark = Color::Hex(0x21120A);
    const Color white = Color::Hex(0xFFFFFF);

    std::vector<Vec2> ear = {{-0.07f, 0.62f}, {-0.1f, 0.8f},  {-0.17f, 0.95f}, {-0.3f, 1.05f},
                             {-0.35f, 0.92f}, {-0.34f, 0.76f}, {-0.27f, 0.58f}};
    std::vector<Vec2> earIn = {{-0.12f, 0.66f}, {-0.14f, 0.8f}, {-0.2f, 0.92f}, {-0.28f, 0.98f},
                               {-0.3f, 0.88f},  {-0.29f, 0.75f}, {-0.24f, 0.64f}};
    if (pose.earDroop != 0.0f) {
        const Vec2 root{-0.17f, 0.6f};
        ear = Turned(std::move(ear), root, pose.earDroop);
        earIn = Turned(std::move(earIn), root, pose.earDroop);
    }
    const std::vector<Vec2> tail = {{0.12f, -0.52f}, {0.36f, -0.62f}, {0.56f, -0.76f}, {0.7f, -0.92f},
                                    {0.76f, -1.04f}, {0.62f, -1.0f},  {0.46f, -0.9f},  {0.26f, -0.8f}};
    const Vec2 pawRight{-pose.paw.x, pose.paw.y};

    // The body's parts share one outline round their silhouette (as AddInked gives it).
    std::vector<Shape> parts = {
        art::Polygon(tail, fur),
        Oval({-0.27f, -0.99f}, {0.46f, 0.17f}, 8.0f, fur),
        Oval({0.27f, -0.99f}, {0.46f, 0.17f}, -8.0f, fur),
        art::Ellipse({-0.25f, -0.62f}, {0.4f, 0.62f}, fur),
        art::Ellipse({0.25f, -0.62f}, {0.4f, 0.62f}, fur),
        art::Ellipse({0.0f, -0.28f}, {0.78f, 1.05f}, fur),
    };
    std::vector<Shape> arms = {art::Polyline(pose.arm, 0.15f, fur), art::Polyline(Mirrored(pose.arm), 0.15f, fur),
                               art::Circle(pose.paw, 0.085f, fur), art::Circle(pawRight, 0.085f, fur)};
    if (!pose.armsInFront) {
        parts.insert(parts.end(), arms.begin(), arms.end());
    } else if (!pose.arm.empty()) {
        // Rounded shoulders: the stroke's square end would show its corners over the body.
        arms.push_back(art::Circle(pose.arm.front(), 0.075f, fur));
        arms.push_back(art::Circle({-pose.arm.front().x, pose.arm.front().y}, 0.075f, fur));
    }
    parts.insert(parts.end(), {art::Polygon(ear, fur), art::Polygon(Mirrored(ear), fur), art::Ellipse({0.0f, 0.44f}, {0.6f, 0.5f}, fur)});
    std::vector<Shape> shapes;
    AddInked(shapes, parts, 0.05f, ink);

    // The strong haunches and the belly with its pouch.
    shapes.push_back(art::Polyline({{-0.42f, -0.5f}, {-0.36f, -0.74f}, {-0.2f, -0.9f}}, 0.035f, furShade));
    shapes.push_back(art::Polyline({{0.42f, -0.5f}, {0.36f, -0.74f}, {0.2f, -0.9f}}, 0.035f, furShade));
    shapes.push_back(art::Ellipse({0.0f, -0.36f}, {0.44f, 0.74f}, belly));
    shapes.push_back(art::Polyline({{-0.16f, -0.42f}, {-0.06f, -0.48f}, {0.06f, -0.48f}, {0.16f, -0.42f}}, 0.03f, furShade));
    // Toes.
    for (const float x : {-0.4f, -0.32f, 0.32f, 0.4f})
        shapes.push_back(art::Polyline({{x, -0.99f}, {x + (x < 0.0f ? -0.02f : 0.02f), -1.05f}}, 0.025f, furShade));
    if (pose.armsInFront) AddInked(shapes, arms, 0.04f, ink);
    // Ears, face.
    shapes.push_back(art::Polygon(earIn, earInside));
    shapes.push_back(art::Polygon(Mirrored(earIn), earInside));
    shapes.push_back(art::Ellipse({0.0f, 0.34f}, {0.34f, 0.25f}, belly));
    shapes.push_back(art::Ellipse({0.0f, 0.41f}, {0.14f, 0.09f}, dark));
    switch (pose.face) {
        case Face::Calm:
            shapes.push_back(art::Polyline({{-0.08f, 0.3f}, {-0.03f, 0.27f}, {0.03f, 0.27f}, {0.08f, 0.3f}}, 0.025f, ink));
            break;
        case Face::Joy: {
            // A wide open laugh, the tongue showing.
            std::vector<Vec2> mouth = {{-0.1f, 0.32f}};
            for (int i = 0; i <= 12; ++i)
                mouth.push_back(Vec2(0.0f, 0.32f) + Polar(1.0f, math::kPi + math::kPi * static_cast<float>(i) / 12.0f) * Vec2(0.1f, 0.09f));
            shapes.push_back(art::Polygon(mouth, Color::Hex(0x5C1A14)));
            shapes.push_back(EllipseSlice({0.0f, 0.235f}, {0.12f, 0.07f}, -0.05f, 0.05f, Color::Hex(0xF07A7A)));
            shapes.push_back(art::Loop(mouth, 0.022f, ink));
            break;
        }
        case Face::Sorrow:
            shapes.push_back(art::Polyline({{-0.08f, 0.25f}, {-0.03f, 0.28f}, {0.03f, 0.28f}, {0.08f, 0.25f}}, 0.025f, ink));
            break;
    }
    // Eyes look up in joy and down in sorrow.
    const float look = pose.face == Face::Joy ? 0.015f : (pose.face == Face::Sorrow ? -0.02f : 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        shapes.push_back(art::Ellipse({side * 0.13f, 0.53f}, {0.13f, 0.15f}, white));
        shapes.push_back(art::Ellipse({side * 0.12f, 0.52f + look}, {0.075f, 0.095f}, dark));
        shapes.push_back(art::Circle({side * 0.12f + 0.015f, 0.545f + look}, 0.018f, white));
        shapes.push_back(art::Circle({side * 0.2f, 0.38f}, 0.035f, Color::Hex(0xF0907A)));
        if (pose.face == Face::Sorrow)  // brows raised towards the middle
            shapes.push_back(art::Polyline({{side * 0.21f, 0.625f}, {side * 0.07f, 0.665f}}, 0.03f, ink));
    }
    if (pose.face == Face::Sorrow) {
        const std::vector<Vec2> tear = Drop({0.2f, 0.43f}, 0.03f, 0.0f);
        shapes.push_back(art::Polygon(tear, Color::Hex(0x9FDCFF)));
        shapes.push_back(art::Loop(tear, 0.012f, Color::Hex(0x3F8FC4)));
    }
    return InBox(std::move(name), kRuvoBodySize, std::move(shapes));
}

Art DrawRuvoBody() {
    return DrawRuvo("ruvoBody", {.arm = {{-0.2f, 0.08f}, {-0.45f, 0.08f}, {-0.66f, 0.2f}}, .paw = {-0.7f, 0.22f}});
}

Art DrawRuvoCheer() {
    return DrawRuvo("ruvoCheer", {.arm = {{-0.2f, 0.1f}, {-0.42f, 0.3f}, {-0.54f, 0.62f}}, .paw = {-0.56f, 0.68f}, .face = Face::Joy});
}

Art DrawRuvoSad() {
    return DrawRuvo("ruvoSad", {.arm = {{-0.2f, 0.1f}, {-0.31f, -0.06f}, {-0.33f, -0.24f}},
                                .paw = {-0.32f, -0.28f},
                                .armsInFront = true,
                                .earDroop = 35.0f,
                                .face = Face::Sorrow});
}

}  // namespace

const Art kRuvoBody = DrawRuvoBody();
const Art kRuvoCheer = DrawRuvoCheer();
const Art kRuvoSad = DrawRuvoSad();

}  // namespace ruvo::ruvo_art
