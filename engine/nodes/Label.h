#pragma once

#include "engine/graphics/Font.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// UTF-8 text in a TrueType font, anchored at its middle and as large as its lines. White unless `setColor` is used.
class Label : public Node {
public:
    Label(const std::string& words, const std::string& fontPath, int fontSize);

    const std::string& getText() const { return text; }
    void setText(const std::string& words);
    int getFontSize() const { return font->getSize(); }
    void setFont(const std::string& fontPath, int fontSize);
    void setAlignment(TextAlignment value);
    /// Lines break at spaces to stay within this width; 0 is no limit.
    void setMaxLineWidth(double points);
    /// Lets a word that is wider than a line be broken.
    void setBreaksInsideWords(bool value);
    const std::vector<std::string>& getLines() const { return lines; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    Image rasterise(double pixelsPerPoint) const;

    std::string text;
    std::unique_ptr<Font> font;
    TextAlignment alignment = TextAlignment::Left;
    double maxLineWidth = 0;
    bool breaksInsideWords = false;
    std::vector<std::string> lines;
    Ref<Texture> texture;
    double textureScale = 0;
};

} // namespace engine
