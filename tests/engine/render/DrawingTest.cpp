/*
 * Builds small scenes on a headless platform, lets the application draw a frame and compares
 * single pixels, batch counts or index counts with what the sorting, clipping, shader and camera
 * rules should give. The fixture supplies the application, a camera and a plain white sprite; its
 * helpers add tinted boxes and state-changing groups, and reading a pixel also steps the
 * application. The mipmap tests go below the scene and read texture levels back through OpenGL ES.
 * The last test needs no device: it measures the area of generated meshes.
 */
#include <GLES3/gl3.h>

#include <random>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuImage.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

// Compares the channel that is furthest off: 0.02 is about 5 steps of 255, which leaves room for
// rounding in an 8-bit picture.
MATCHER_P(Looks, expected, "") {
    *result_listener << "is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

/// The texels of one mipmap level, a row after another.
std::vector<std::uint8_t> Level(const GpuImage& image, int index) {
    // OpenGL ES has no call that reads a texture back, so the level is attached to a framebuffer
    // of its own and read from there.
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Id(), index);
    // Each level halves the size and rounds down: 75 × 41 becomes 37 × 20 at level 1 and 18 × 10
    // at level 2.
    const int width = image.Width() >> index, height = image.Height() >> index;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    return pixels;
}

std::vector<std::uint8_t> Noise(glm::ivec2 size) {
    // The generator is static with a fixed seed, so successive pictures differ from each other
    // while a run can be repeated.
    static std::mt19937 noise(7);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    for (std::uint8_t& channel : pixels) channel = static_cast<std::uint8_t>(noise());
    return pixels;
}

/// Stands in for a canvas, a group or a mask.
struct StateChange : Drawable {
    explicit StateChange(std::function<void(DrawState&)> change) : change(std::move(change)) {}
    void Apply(DrawState& state) override { change(state); }
    std::function<void(DrawState&)> change;
};

/// A screen of 10 pixels to the unit.
class DrawingTest : public EngineTest {
protected:
    // At 10 pixels to the unit this shows 19.2 × 10.8 units, with the world's origin in the
    // middle. The body runs after all members are built, so the application already exists when
    // the size changes.
    DrawingTest() { mPlatform.Resize(192, 108); }

    // Tints the shared white sprite, so boxes made this way have the same texture and can be told
    // apart by colour. A default box reaches 2 units to each side of its node.
    Ref<SpriteRenderer> Box(Color color, int order = 0, const Ref<Node>& parent = nullptr, Vec2 size = {4, 4}) {
        Ref<SpriteRenderer> box = Node::Create("Box", parent)->AddComponent<SpriteRenderer>();
        box->SetSprite(mWhite);
        box->SetSize(size);
        box->color = color;
        box->sortingOrder = order;
        return box;
    }
    static Ref<Node> Group(std::function<void(DrawState&)> change) {
        // The node is returned, not the component, so that it can serve as the parent of a box.
        return Node::Create("Group")->AddComponent<StateChange>(std::move(change))->GetNode();
    }
    Color Seen(Vec2 world = {0, 0}) {
        // The mapping is asked for without a camera, so a point names the same pixel however
        // mCamera is moved or zoomed.
        const glm::ivec2 pixel(Camera::WorldToScreen(nullptr, world));
        // Steps a whole frame before looking, so changes made since the last call are drawn.
        // Screen y counts the opposite way to the picture's rows: of 108 rows, y = 74 is row 33.
        return mApplication.StepAndShoot().At(pixel.x, 107 - pixel.y);
    }

    // The application takes the platform by reference, so the platform must stay declared before
    // it: it is then built first and destroyed last.
    HeadlessPlatform mPlatform;
    Application mApplication{mPlatform};
    Ref<Camera> mCamera = Node::Create("Camera")->AddComponent<Camera>();
    SpritePtr mWhite = Sprite::FromTexture(Texture::Solid(kWhite));
};

TEST_F(DrawingTest, SortsByOrderThenDepthThenPlaceInTheTree) {
    // Both have order 0 and the same depth, so the later one in the tree, green, lies on top.
    const Ref<SpriteRenderer> red = Box(kRed), green = Box(kGreen);
    EXPECT_THAT(Seen(), Looks(kGreen));
    // A greater depth lies further back, which puts green behind red.
    green->GetNode()->SetDepth(1);
    EXPECT_THAT(Seen(), Looks(kRed));
    // Order is compared before depth, so green comes out on top although it is still the deeper
    // one.
    green->sortingOrder = 1;
    EXPECT_THAT(Seen(), Looks(kGreen));
}

TEST_F(DrawingTest, WindowsLieOverTheSceneAndEffectsSortWithTheirWindow) {
    const Ref<Camera> ui = Node::Create("UI")->AddComponent<Camera>();
    ui->overlay = true;
    const auto window = [](const Camera* camera, int order) {
        return Group([=](DrawState& state) { state.EnterCanvas(camera, order); });
    };
    // A high order in the scene does not lift a box over a window of the overlay camera, as the
    // next check shows.
    Box(kWhite, 5000);
    // The upper window is made first, so place in the tree alone would put it underneath; its
    // order of 650 against 600 has to decide.
    const Ref<Node> upper = window(ui.Get(), 650), lower = window(ui.Get(), 600);
    Box(kRed, 600, lower);
    EXPECT_THAT(Seen(), Looks(kRed));
    // Green has order 0 and red has 600, yet green wins: a box's own order counts only within its
    // window.
    Box(kGreen, 0, upper);
    EXPECT_THAT(Seen(), Looks(kGreen));
    // A canvas without a camera lies over those of the overlay camera, even with the lower order
    // of 100.
    Box(kBlue, 0, window(nullptr, 100));
    EXPECT_THAT(Seen(), Looks(kBlue));
}

TEST_F(DrawingTest, CamerasMoveZoomAndShake) {
    Box(kRed)->GetNode()->SetPosition({20, 0});
    mCamera->GetNode()->SetPosition({10, 0});
    // At this zoom a world unit takes half a screen unit. The box is 10 units from the camera, so
    // it appears around 5 and spans 4 to 6, which leaves 3.5 black.
    mCamera->orthographicSize = 10.8f;
    EXPECT_THAT(Seen({5, 0}), Looks(kRed));
    EXPECT_THAT(Seen({3.5f, 0}), Looks(kBlack));
    EXPECT_NEAR(mCamera->ScreenToWorld(Camera::WorldToScreen(nullptr, {5, 0})).x, 20, 0.001f);
    // Widening the viewport to the left moves its middle left, and the box with it, until it
    // covers the pixel at 3.5.
    mCamera->viewport.min = {-0.05f, 0};
    EXPECT_THAT(Seen({3.5f, 0}), Looks(kRed));
}

TEST_F(DrawingTest, GroupsFadeAndClipOnlyTheirOwnSubtree) {
    Box(kWhite, 0, Group([](DrawState& state) {
            state.alpha = 0.5f;
            // The box spans -2 to 2 on both axes, so the clip leaves only its upper right quarter.
            // White at half alpha over black gives 0.5.
            state.ClipTo({{0, 0}, {9, 9}});
        }));
    // This box lies outside the clip rectangle but also outside the group, so neither the clip nor
    // the fade may touch it.
    Box(kRed)->GetNode()->SetPosition({-6, 0});
    EXPECT_THAT(Seen({1, 1}), Looks(Color(0.5f, 0.5f, 0.5f)));
    EXPECT_THAT(Seen({1, -1}), Looks(kBlack));
    EXPECT_THAT(Seen({-6, 0}), Looks(kRed));
}

TEST_F(DrawingTest, BatchingJoinsWhatDoesNotOverlapAndSkipsWhatIsCovered) {
    const SpritePtr other = Sprite::FromTexture(Texture::Solid(kWhite));
    for (const float x : {-6.f, 0.f, 6.f}) {
        const Ref<Node> card = Box(kRed)->GetNode();
        card->SetPosition({x, 0});
        Box(kGreen, 0, card)->SetSprite(other);
    }
    // In tree order the textures alternate six times. The cards are 4 wide and 6 apart, so the
    // three reds can join in one batch and the three greens in another without changing the
    // picture.
    EXPECT_EQ(mApplication.StepAndRecord().batches.size(), 2);
    // Blue shares the reds' texture but overlaps a green, so joining it to the red batch would
    // hide it.
    Box(kBlue);
    EXPECT_THAT(Seen(), Looks(kBlue));
    // A box of 30 × 30 covers the whole screen, so the boxes below it are left out: one quad of
    // two triangles remains, which is 6 indices.
    Box(kWhite, 0, nullptr, {30, 30});
    EXPECT_EQ(mApplication.StepAndRecord().indices.size(), 6);
}

TEST_F(DrawingTest, NamedShadersColourAsTheyShould) {
    // This box lies beneath the tested one, so shaders that add to the picture or let it through
    // show blue.
    Box(kBlue);
    const Ref<SpriteRenderer> box = Box(kWhite);
    // The red is in the texture and the box's own colour stays white, so the table can tell the
    // texture from the material's green.
    box->SetSprite(Sprite::FromTexture(Texture::Solid(kRed)));
    const struct {
        std::string_view shader, parameter;
        float value;
        Color seen;
    } cases[] = {
        {shaders::kAdditive, "", 0, {0, 0, 1}},
        {shaders::kGray, "", 0, {0.3f, 0.3f, 0.3f}},
        {shaders::kFlash, "_Amount", 1, kGreen},
        {shaders::kFade, "_Progress", 0.5f, {0.5f, 0.5f, 0}},
        {shaders::kFade, "", 0, kRed},
        {shaders::kLowerCurtain, "_Progress", 1, kRed},
        {shaders::kLowerCurtain, "_Progress", 0, kGreen},
        {shaders::kDissolve, "_CutOff", 0, kRed},
        {shaders::kDissolve, "_CutOff", 1, kBlue},
        {"Hidden/Custom/Grayscale", "_Blend", 1, {0.3f, 0.3f, 0.3f}},
        {"Hidden/Custom/ImageBlend", "_Cycle", 1, kWhite},
        {"Custom/ImageBlendEffect", "_BlendAmount", 1, kWhite},
    };
    for (const auto& each : cases) {
        box->material = Material::Create(each.shader);
        box->material->color = kGreen;
        box->material->SetFloat(each.parameter, each.value);
        // The box ends at 2 on each side, so 1.9 tests points just inside two opposite corners:
        // the colour must not vary across the box.
        for (const Vec2 point : {Vec2(-1.9f), Vec2(0), Vec2(1.9f)}) {
            EXPECT_THAT(Seen(point), Looks(each.seen)) << each.shader << ' ' << each.value;
        }
    }
    // A new material without the green tint: red added to the blue beneath gives magenta, whereas
    // red times green had added nothing.
    box->material = Material::Create(shaders::kAdditive);
    EXPECT_THAT(Seen(), Looks(Color(1, 0, 1)));
}

TEST_F(DrawingTest, PassesChangeTheSceneButNotTheWindows) {
    mCamera->backgroundColor = kGreen;
    Box(kBlue, 0, Group([](DrawState& state) { state.EnterCanvas(nullptr, 0); }));
    mCamera->SetRenderer(1);
    // The point lies outside the blue box and shows the green background, so its red can only come
    // from the renderer's pass.
    EXPECT_GT(Seen({9, 5}).r, 0.5f);
    mCamera->SetRenderer(0);
    Node::Create("Grey")->AddComponent<Volume>()->saturation = -100;
    // Without saturation pure green becomes its share of brightness, 0.587, in all three channels.
    EXPECT_THAT(Seen({9, 5}), Looks(Color(0.587f, 0.587f, 0.587f)));
    EXPECT_THAT(Seen(), Looks(kBlue));
}

TEST_F(DrawingTest, ACaptureKeepsThePastUprightAndCanBeBlurred) {
    const Ref<Node> box = Box(kWhite)->GetNode();
    box->SetPosition({0, 2});
    const TexturePtr capture = Texture::Resized(CaptureScreen(), 96, 54);
    // Removing the box after the capture means that white seen later can only come from the
    // captured picture.
    box->DestroyNow();

    // The cover is exactly as large as the screen, so what was captured appears again where it
    // stood.
    const Ref<SpriteRenderer> cover = Box(kWhite, 0, nullptr, {19.2f, 10.8f});
    cover->SetSprite(Sprite::FromTexture(capture));
    EXPECT_THAT(Seen({0, 2}), Looks(kWhite));
    // The box spanned y from 0 to 4, so this point is just below its edge. An upside-down capture
    // would show white here; after the blur below, some white reaches it.
    EXPECT_THAT(Seen({0, -0.3f}), Looks(kBlack));
    cover->material = Material::Create(shaders::kBlur);
    EXPECT_GT(Seen({0, -0.3f}).r, 0.1f);
}

TEST_F(DrawingTest, TextHasItsOwnColourAndAnOutlineOfAnother) {
    const Ref<Text> text = Node::Create("Text")->AddComponent<WorldText>();
    text->SetText("■");
    text->SetFontSize(500);
    text->SetOutline(kBlue, 50);
    text->color = kRed;
    // Three points going outwards from the middle cross the fill, the outline and the bare
    // background.
    EXPECT_THAT(Seen(), Looks(kRed));
    EXPECT_THAT(Seen({2.25f, 0}), Looks(kBlue));
    EXPECT_THAT(Seen({3, 0}), Looks(kBlack));
    // The text has been drawn once already, so this checks that a later change of colour still
    // takes effect.
    text->color = kGreen;
    EXPECT_THAT(Seen(), Looks(kGreen));
}

TEST_F(DrawingTest, ABrokenPictureIsLoggedOnceAndDrawsNothing) {
    EXPECT_FALSE(Texture::Decode("\x89PNG\r\n\x1a\n cut off"));
    EXPECT_FALSE(Texture::Decode(""));
    // The loader yields no picture, so the failure can only come to light once the picture is
    // needed for drawing.
    Box(kRed)->SetSprite(Sprite::FromTexture(Texture::Deferred("torn", 4, 4, false, [] { return std::nullopt; })));
    EXPECT_THAT(Seen(), Looks(kBlack));
    // A second frame tries the same sprite again. The list below holds one line in all, so neither
    // this frame nor the two failed decodes above may log another.
    Seen();
    EXPECT_THAT(LoggedLines(), testing::ElementsAre(testing::HasSubstr("torn")));
}

TEST_F(DrawingTest, MipmapsMadeFromAWholePictureAreTheDevicesOwn) {
    Seen();  // opens the device
    const auto context = std::make_shared<std::size_t>();
    // Each side can be halved twice without a remainder, as 36 goes to 18 and 9, so no texels are
    // left over in the levels compared.
    for (const glm::ivec2 size : {glm::ivec2(8, 8), glm::ivec2(496, 264), glm::ivec2(36, 1024)}) {
        const std::vector<std::uint8_t> pixels = Noise(size);
        GpuImage byDevice(context, size.x, size.y, GpuImage::Format::Rgba, true);
        GpuImage whole(context, size.x, size.y, GpuImage::Format::Rgba, true);
        // One image gets its rows and is then bound, the other takes the whole picture in one
        // call; three levels of both must match byte for byte.
        byDevice.WriteRows(0, size.y, pixels.data());
        byDevice.Bind(0, false, true);
        whole.Write(pixels.data());
        for (int index : {0, 1, 2}) EXPECT_EQ(Level(whole, index), Level(byDevice, index)) << size.x << " " << index;
    }
}

// Those the driver makes cost time and memory.
TEST_F(DrawingTest, APictureOfAnOddSizeHasItsMipmapsOnceWritten) {
    Seen();  // opens the device
    const auto context = std::make_shared<std::size_t>();
    for (const glm::ivec2 size : {glm::ivec2(75, 41), glm::ivec2(9, 1002)}) {
        GpuImage image(context, size.x, size.y, GpuImage::Format::Rgba, true);
        image.Write(Noise(size).data());
        std::vector<std::uint8_t> upper = Level(image, 0);
        for (int index : {1, 2}) {
            const int width = size.x >> index, height = size.y >> index, upperWidth = size.x >> (index - 1);
            const std::vector<std::uint8_t> level = Level(image, index);
            const auto texel = [&](int x, int y, int channel) { return upper[(y * upperWidth + x) * 4 + channel]; };
            int wrong = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    for (int channel = 0; channel < 4; ++channel) {
                        // Each texel should be the mean of the two by two above it. A last odd
                        // column or row is left out: for a width of 75, x reaches 36 and the
                        // furthest column read is 73.
                        const int mean = texel(2 * x, 2 * y, channel) + texel(2 * x + 1, 2 * y, channel) +
                                         texel(2 * x, 2 * y + 1, channel) + texel(2 * x + 1, 2 * y + 1, channel);
                        // Comparing four times the texel with the sum avoids a division. The slack
                        // of 4 is one step of the channel, so texels summing to 43 may be stored
                        // as 10 or 11.
                        wrong += std::abs(level[(y * width + x) * 4 + channel] * 4 - mean) > 4;
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << size.x << " × " << size.y << ", level " << index;
            // The next level is checked against the level really stored, so rounding does not add
            // up from one to the next.
            upper = level;
        }
    }
}

TEST(SpriteMeshTest, EveryModeCoversItsShareOfTheRectangle) {
    // Borders of 10 on a side of 30 leave a middle of 10 × 10.
    const Sprite sprite{.size = {30, 30}, .border = {10, 10, 10, 10}};
    const auto area = [](const Mesh& mesh) {
        float twice = 0;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 4) {
            const auto at = [&](int corner) { return mesh.vertices[i + corner].position; };
            // Half the determinant of the two diagonals is a quad's area: a unit square has the
            // diagonals (1, 1) and (-1, 1), with determinant 2. Taking the absolute value makes
            // the winding irrelevant.
            twice += std::abs(Affine{at(2) - at(0), at(3) - at(1)}.Determinant());
        }
        return twice / 2;
    };
    Mesh sliced, squeezed, tiled, radial;
    // The last argument leaves out the middle, which is 100 - 20 by 50 - 20, or 80 × 30.
    AddSlicedSprite(sliced, sprite, {{0, 0}, {100, 50}}, 1, false);
    // A width of 8 is less than the two borders of 10 together, so they have to shrink without
    // overlapping.
    AddSlicedSprite(squeezed, sprite, {{0, 0}, {8, 50}});
    // Between the borders 25 units remain, filled by tiles of 10, 10 and 5; with the borders that
    // makes 5 columns, and the height of 30 gives 3 rows.
    AddTiledSprite(tiled, sprite, {{0, 0}, {45, 30}});
    AddFilledSprite(radial, sprite, {{0, 0}, {10, 10}}, FillMethod::Radial, 0.75f);
    EXPECT_FLOAT_EQ(area(sliced), 100 * 50 - 80 * 30);
    EXPECT_FLOAT_EQ(area(squeezed), 8 * 50);
    EXPECT_FLOAT_EQ(area(tiled), 45 * 30);
    EXPECT_EQ(tiled.QuadCount(), 5 * 3);
    EXPECT_NEAR(area(radial), 75, 0.01f);
}

}  // namespace
}  // namespace dusk
