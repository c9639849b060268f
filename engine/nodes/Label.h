#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// UTF-8 text in a TrueType font, anchored at its middle and as large as its lines. White unless `setColor` is used.
class Label : public Node {
public:
    Label(const std::string& words, const std::string& fontPath, int fontSize);

    const std::string& getText() const;
    void setText(const std::string& words);
    int getFontSize() const;
    void setFont(const std::string& fontPath, int fontSize);
    void setAlignment(TextAlignment value);
    /// Lines break at spaces to stay within this width; 0 is no limit.
    void setMaxLineWidth(double points);
    /// Lets a word that is wider than a line be broken.
    void setBreaksInsideWords(bool value);
};

} // namespace engine
