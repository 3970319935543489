#include "platform/render/UIDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderLog.h"
#include "platform/render/ToolkitText.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GGroup.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIFontRegistry.h"
#include "platform/ui/UIPackage.h"

namespace tovrane::render {

namespace {

using Look = UIDrawer::Look;

ui::Color Times(ui::Color c, Look look) {
    if (look.gray) c = Gray(c);
    return {c.r, c.g, c.b, c.a * look.alpha};
}

// The same placement the toolkit hit-tests with: scaled (and turned) about the pivot, the
// position naming the top-left corner or, as an anchor, the pivot.
Affine LocalPlacement(const ui::GObject& o) {
    const ui::Vector2 pivot{o.pivot().x * o.width(), o.pivot().y * o.height()};
    ui::Vector2 origin = o.xy();
    if (o.pivotAsAnchor()) origin = {origin.x - pivot.x, origin.y - pivot.y};
    const float rotation = o.rotation();
    const ui::Vector2 s = o.scale();
    if (rotation == 0.0f) {
        return {s.x, 0, 0, s.y, origin.x + pivot.x - pivot.x * s.x, origin.y + pivot.y - pivot.y * s.y};
    }
    return Affine::Translate(origin.x + pivot.x, origin.y + pivot.y) * Affine::Rotate(rotation) *
           Affine::Scale(s.x, s.y) * Affine::Translate(-pivot.x, -pivot.y);
}

float Fraction(double value, double min, double max) {
    if (!(max > min)) return 0.0f;
    return static_cast<float>(std::clamp((value - min) / (max - min), 0.0, 1.0));
}

// The picture a "ui://" URL names, with the name to show when the assets lack it.
struct Picture {
    const Image* image = nullptr;
    ui::Vector2 size;  // the item's own size, or the file's
    const std::array<float, 4>* grid = nullptr;  // nine slices, when the item gives them
    std::string label;
    bool known = false;  // the URL names an item at all
};

Picture FindPicture(Canvas& canvas, std::string_view url) {
    Picture p;
    auto item = ui::UIPackage::GetItemByURL(url);
    if (!item) {
        // An outside address or a URL of a package not loaded: show its last part.
        const auto slash = url.find_last_of('/');
        p.label = std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
        return p;
    }
    p.known = true;
    p.label = item->name;
    p.size = item->size;
    if (item->type == ui::PackageItemType::Image) {
        if (item->scale9Grid) p.grid = &*item->scale9Grid;
        p.image = canvas.images().Find(engine::Resources::rootText(), item->file);
        if (p.image && (p.size.x <= 0 || p.size.y <= 0)) {
            p.size = {static_cast<float>(p.image->width), static_cast<float>(p.image->height)};
        }
    }
    return p;
}

}  // namespace

void UIDrawer::Draw(const ui::GObject& root) { DrawObject(root, Affine{}, Look{}); }

void UIDrawer::DrawObject(const ui::GObject& o, const Affine& parent, Look look) {
    if (o.isDisposed() || !o.IsShownByGroup()) return;
    look.alpha *= o.alpha();
    look.gray = look.gray || o.grayed();
    if (look.alpha <= 0.0f) return;
    const Affine m = parent * LocalPlacement(o);
    // The most common kinds first: this runs for every object every frame.
    if (auto* c = dynamic_cast<const ui::GComponent*>(&o)) {
        DrawComponent(*c, m, look);
        return;
    }
    if (auto* t = dynamic_cast<const ui::GTextField*>(&o)) {
        DrawText(*t, m, look);
        return;
    }
    if (!canvas_.MayShow(m, {0, 0, o.width(), o.height()})) return;
    if (auto* g = dynamic_cast<const ui::GGraph*>(&o)) {
        DrawGraph(*g, m, look);
    } else if (auto* i = dynamic_cast<const ui::GImage*>(&o)) {
        DrawImage(*i, m, look);
    } else if (auto* l = dynamic_cast<const ui::GLoader*>(&o)) {
        DrawLoader(*l, m, look);
    }
    // Groups and plain objects (a child whose package was missing) draw nothing.
}

void UIDrawer::DrawComponent(const ui::GComponent& c, const Affine& m, Look look) {
    // A scrolling component (every list) shows its children through its own rectangle, from the
    // scroll position.
    const bool clips = c.scrollPane() != nullptr || dynamic_cast<const ui::GList*>(&c) != nullptr;
    if (clips) canvas_.PushClip(m, {0, 0, c.width(), c.height()});
    const ui::Vector2 offset = c.ScrollOffset();
    const Affine inner = offset.x == 0 && offset.y == 0 ? m : m * Affine::Translate(-offset.x, -offset.y);

    // A progress bar or slider shows its "bar" child up to the value.
    float barFraction = -1.0f;
    if (auto* bar = dynamic_cast<const ui::GProgressBar*>(&c)) {
        barFraction = Fraction(bar->value(), bar->min(), bar->max());
    } else if (auto* slider = dynamic_cast<const ui::GSlider*>(&c)) {
        barFraction = Fraction(slider->value(), slider->min(), slider->max());
    }
    for (const auto& child : c.children()) {
        if (!child) continue;
        if (barFraction >= 0.0f && child->name() == "bar") {
            const Affine childM = inner * LocalPlacement(*child);
            canvas_.PushClip(childM, {0, 0, child->width() * barFraction, child->height()});
            DrawObject(*child, inner, look);
            canvas_.PopClip();
            continue;
        }
        DrawObject(*child, inner, look);
    }

    if (auto* button = dynamic_cast<const ui::GButton*>(&c)) {
        const bool down = button->isDown() || (button->mode() != ui::ButtonMode::Common && button->selected());
        if (down) canvas_.FillRect(m, {0, 0, c.width(), c.height()}, {0, 0, 0, 0.25f * look.alpha});
    }
    if (clips) canvas_.PopClip();
}

void UIDrawer::DrawGraph(const ui::GGraph& g, const Affine& m, Look look) {
    const RectF r{0, 0, g.width(), g.height()};
    switch (g.shape()) {
        case ui::GraphShape::Empty:
            break;
        case ui::GraphShape::Rect:
            canvas_.FillRect(m, r, Times(g.color(), look));
            if (g.lineSize() > 0) canvas_.StrokeRect(m, r, g.lineSize(), Times(g.lineColor(), look));
            break;
        case ui::GraphShape::Ellipse:
            canvas_.FillEllipse(m, r, Times(g.color(), look));
            if (g.lineSize() > 0) canvas_.StrokeEllipse(m, r, g.lineSize(), Times(g.lineColor(), look));
            break;
    }
}

const Image* UIDrawer::Colours(const Image* image, Look look) {
    if (image == nullptr || !look.gray) return image;
    const Image* gray = canvas_.images().Gray(*image);
    return gray ? gray : image;
}

void UIDrawer::DrawImage(const ui::GImage& i, const Affine& m, Look look) {
    const RectF r{0, 0, i.width(), i.height()};
    const ui::Color tint = Times(i.color(), look);
    const Picture p = FindPicture(canvas_, i.url());
    const Image* image = Colours(p.image, look);
    if (image == nullptr) {
        canvas_.DrawPlaceholder(m, r, p.label.empty() ? i.name() : p.label, tint);
        return;
    }
    const float fill = i.fillAmount();
    if (p.grid && fill >= 1.0f) {
        // The item's size in its own units over the picture's pixels.
        const float unit = p.size.x > 0 ? p.size.x / static_cast<float>(image->width) : 1.0f;
        canvas_.DrawNineSlice(m, r, *image, *p.grid, unit, tint);
    } else if (fill >= 1.0f) {
        canvas_.DrawImage(m, r, *image, nullptr, tint);
    } else if (fill > 0.0f) {
        // Filled from the left, the picture cut rather than squeezed.
        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(image->width * fill))), image->height};
        canvas_.DrawImage(m, {0, 0, r.w * fill, r.h}, *image, &src, tint);
    }
}

void UIDrawer::DrawLoader(const ui::GLoader& l, const Affine& m, Look look) {
    Picture p;
    if (const auto& texture = l.texture()) {
        // A picture made at run time: the engine's texture or sprite, found by its name.
        const std::string name = texture->sprite ? texture->sprite->name : texture->texture ? texture->texture->name : "";
        p.label = name;
        p.size = texture->size;
        if (!name.empty()) p.image = canvas_.images().Find(engine::Resources::rootText(), name);
    } else if (!l.url().empty()) {
        p = FindPicture(canvas_, l.url());
    } else {
        return;
    }
    const ui::Color tint = Times(l.color(), look);
    const float w = l.width(), h = l.height();
    float cw = p.size.x > 0 ? p.size.x : w, ch = p.size.y > 0 ? p.size.y : h;
    switch (l.fill()) {
        case ui::LoaderFill::None: break;
        case ui::LoaderFill::Scale: {
            const float k = std::min(w / cw, h / ch);
            cw *= k, ch *= k;
            break;
        }
        case ui::LoaderFill::ScaleMatchHeight: cw *= h / ch, ch = h; break;
        case ui::LoaderFill::ScaleMatchWidth: ch *= w / cw, cw = w; break;
        case ui::LoaderFill::ScaleFree: cw = w, ch = h; break;
        case ui::LoaderFill::ScaleNoBorder: {
            const float k = std::max(w / cw, h / ch);
            cw *= k, ch *= k;
            break;
        }
    }
    if (l.autoSize() || !std::isfinite(cw) || !std::isfinite(ch)) {
        cw = p.size.x > 0 ? p.size.x : w;
        ch = p.size.y > 0 ? p.size.y : h;
    }
    const RectF r{0, 0, cw, ch};
    if (const Image* image = Colours(p.image, look)) {
        canvas_.DrawImage(m, r, *image, nullptr, tint);
    } else {
        canvas_.DrawPlaceholder(m, r, p.label, tint);
    }
}

void UIDrawer::DrawText(const ui::GTextField& t, const Affine& m, Look look) {
    const auto* input = dynamic_cast<const ui::GTextInput*>(&t);
    std::string shown;
    std::string_view text = t.displayText();
    ui::Color color = t.color();
    if (input && text.empty()) {
        // An empty field shows its prompt, faded.
        text = input->prompt();
        color.a *= 0.5f;
    } else if (input && input->password()) {
        for (unsigned char ch : text) {
            if ((ch & 0xC0) != 0x80) shown += '*';
        }
        text = shown;
    }
    if (text.empty()) return;

    const FontChoice font = ChooseFont(t);

    TextRequest q;
    q.text = text;
    q.source = t.text();
    q.runs = t.ubbEnabled() && !input ? &t.runs() : nullptr;
    q.gray = look.gray;
    q.font = font.name;
    q.size = static_cast<float>(t.fontSize()) * t.shrinkScale();
    q.color = color;
    // An input is one line that scrolls; a field that sizes itself to its text or shrinks it to fit
    // keeps its lines as they are; the others wrap inside their width.
    const bool wraps = !input && (t.autoSize() == ui::TextAutoSize::None || t.autoSize() == ui::TextAutoSize::Height);
    q.wrapWidth = wraps ? t.width() : 0.0f;
    q.align = t.align() == ui::AlignType::Center  ? TextAlign::Center
              : t.align() == ui::AlignType::Right ? TextAlign::Right
                                                  : TextAlign::Left;
    q.boxWidth = t.width();
    q.boxHeight = t.height();
    q.verticalPlace = t.verticalAlign() == ui::VertAlignType::Middle   ? 0.5f
                      : t.verticalAlign() == ui::VertAlignType::Bottom ? 1.0f
                                                                       : 0.0f;
    // A bitmap font that cannot be read is said once and the text drawn in the default face.
    if (font.bitmap && canvas_.DrawBitmapText(m, engine::Resources::rootText(), font.bitmap->file,
                                              static_cast<int>(q.size), q, look.alpha)) {
        return;
    }
    canvas_.DrawText(m, &t, q, look.alpha);
}

}  // namespace tovrane::render
