/*
 * Shows white paper through stencils and reads the result back as text, one character for each
 * cell of ten points. shape() turns such text into a stencil, clip() wraps it with a rule and some
 * content, and seen() returns the cells that came out white. seen() draws on a canvas and on the
 * screen, so both targets are checked by every expectation made through it. The cells lie along
 * the bottom edge, starting at the left.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/RenderTexture.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr int cell = 10;

class ClippingNodeTest : public StageTest {
protected:
    /// A row of cells, opaque at each '#', half so at each '+' and otherwise clear.
    static Sprite* shape(const std::string& cells)
    {
        Image image(static_cast<int>(cells.size()) * cell, cell);
        for (int row = 0; row < cell; ++row)
            for (int column = 0; column < image.getWidth(); ++column)
                image.at(column, row).a = cells[column / cell] == '#' ? 255 : cells[column / cell] == '+' ? 128 : 0;
        auto* sprite = create<Sprite>(create<Texture>(image));
        // Puts the lower left corner at the origin, so that cell i starts at x = 10 * i.
        sprite->setAnchor({0, 0});
        return sprite;
    }

    static Node* paper() { return create<ColorLayer>(colors::white); }

    // The default content is made anew on each call, so two clips do not share one sheet of paper.
    static ClippingNode* clip(Node* stencil, MaskRule rule, Node* content = paper())
    {
        auto* node = create<ClippingNode>(stencil);
        node->setAlphaThreshold(rule.alphaThreshold);
        node->setInverted(rule.inverted);
        node->addChild(content);
        return node;
    }

    static std::string whiteCellsOf(const Image& image)
    {
        std::string cells;
        // Samples the middle of six cells. Image rows count from the top, so the bottom row of
        // cells is found from the height.
        for (int index = 0; index < 6; ++index)
            cells += image.at(index * cell + cell / 2, image.getHeight() - cell / 2) == colors::white ? '#' : '.';
        return cells;
    }

    /// The first cells in which the node shows white, on the screen and on a canvas alike.
    std::string seen(Node* node)
    {
        auto* canvas = create<RenderTexture>(Size(100, 50));
        canvas->paint(node);
        stage()->addChild(node);
        std::string cells = whiteCellsOf(screenshot());
        // Clears the stage for the next call, as one test often calls this several times.
        node->removeFromParent();
        EXPECT_EQ(whiteCellsOf(canvas->readImage()), cells);
        return cells;
    }
};

TEST_F(ClippingNodeTest, PassesStencilPixelsStrictlyAboveTheThreshold)
{
    EXPECT_EQ(seen(clip(shape("#+.#."), {0})), "##.#..");
    // Half opaque is 128 / 255, about 0.5, and falls short of 0.9.
    EXPECT_EQ(seen(clip(shape("#+.#."), {0.9})), "#..#..");
    // At a threshold of 1 the alpha no longer matters: even clear cells pass, but only within the
    // stencil's own five.
    EXPECT_EQ(seen(clip(shape("#+.#."), {1})), "#####.");
    EXPECT_EQ(seen(clip(shape("#+.#."), {0.01, true})), "..#.##");
    EXPECT_EQ(seen(clip(create<ColorLayer>(Color{0, 0, 0, 100}), {0.5})), "......");
}

TEST_F(ClippingNodeTest, AnEmptyStencilShowsNothingOrInvertedEverything)
{
    EXPECT_EQ(seen(clip(create<Node>(), {0})), "......");
    EXPECT_EQ(seen(clip(create<Node>(), {0, true})), "######");
    // A missing stencil acts like an empty one.
    EXPECT_EQ(seen(clip(nullptr, {0, true})), "######");
}

TEST_F(ClippingNodeTest, NestsInEveryCombination)
{
    const auto nested = [&](bool outerInverted, bool innerInverted) {
        return seen(clip(shape("##..#."), {0, outerInverted}, clip(shape("#.#..#"), {0, innerInverted})));
    };
    // The expected cells are where both masks agree. Inverting both leaves "..##.#" and ".#.##.",
    // which share only the fourth cell.
    EXPECT_EQ(nested(false, false), "#.....");
    EXPECT_EQ(nested(false, true), ".#..#.");
    EXPECT_EQ(nested(true, false), "..#..#");
    EXPECT_EQ(nested(true, true), "...#..");
}

TEST_F(ClippingNodeTest, AMaskLeavesNothingBehindForItsSiblingsOrItsParent)
{
    auto* siblings = create<Node>();
    // This mask has no visible content, so leftovers of it would show up only in what its sibling
    // draws.
    siblings->addChild(clip(shape("#.#.#."), {0}, create<Node>()));
    siblings->addChild(clip(shape(".#.#.#"), {0}));
    EXPECT_EQ(seen(siblings), ".#.#.#");

    auto* outer = clip(shape("###.#."), {0}, clip(shape(".#.#.#"), {0}, create<Node>()));
    // Drawn after the inner mask, the paper must be cut by the outer stencil alone, as if the
    // inner one had not been there.
    outer->addChild(paper());
    EXPECT_EQ(seen(outer), "###.#.");
}

TEST_F(ClippingNodeTest, ABoxClipsAlikeUprightInvertedAndTurned)
{
    auto* box = create<ColorLayer>(colors::white, Size(30, 30));
    box->setPosition({10, 0});
    EXPECT_EQ(seen(clip(box, {1}, clip(shape("##.###"), {0}))), ".#.#..");
    EXPECT_EQ(seen(clip(box, {1, true})), "#...##");
    box->setAnchor({0.5, 0.5});
    box->setRotation(45);
    // The box still hangs from its lower left corner, so it turns about (25, 22). Its half
    // diagonal is 21.2, and at height 5 it spans only x 20.8 to 29.2, which holds the middle of
    // just the third cell. Clipping to an upright rectangle around it would let more cells
    // through.
    box->setPosition({10, 7});
    EXPECT_EQ(seen(clip(box, {1})), "..#...");
}

TEST_F(ClippingNodeTest, TheStencilIsOnStageWithItsNode)
{
    // The Ref keeps the old stencil alive after it is replaced, so that it can still be asked
    // whether it is running.
    const Ref<Node> stencil = shape("#");
    auto* node = clip(stencil, {0});
    stage()->addChild(node);
    // Actions advance only for running nodes. The stencil moves by two cells, so it must be
    // running along with the node it masks.
    stencil->run(moveBy(0.1, {20, 0}));
    wait(0.2);
    EXPECT_EQ(whiteCellsOf(screenshot()), "..#...");
    node->setStencil(shape("#"));
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(node->getStencil()->isRunning());
    node->removeFromParent();
    EXPECT_FALSE(node->getStencil()->isRunning());
}

} // namespace
} // namespace engine
