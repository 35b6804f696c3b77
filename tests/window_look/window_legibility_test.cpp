// How the window reads, measured in the fonts the program maps: every caption lies
// inside its key with room to spare at 100 % and 200 %, a line too long for its
// width shows "…" and its end while its text stays whole, and the Inv key looks
// pressed in while Inv is on.

#include "controls/display_line.h"
#include "controls/entry_box.h"
#include "controls/left_elision.h"
#include "keys/key_table.h"
#include "keys/stats_key_table.h"
#include "qt_text.h"
#include "window/window_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QProxyStyle>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QToolTip>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

// ---- Captions inside their keys

// The least room between a caption's ink and the inside of its key's frame, in the
// window's pixels, on every side.
constexpr int caption_margin = 2;

QImage render(QWidget& widget, qreal scale)
{
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// Where the caption's ink lies on the key drawn at scale, in device pixels: the
// pixels that differ from the same key drawn without its caption. Empty when the
// caption draws nothing.
QRect caption_ink(QAbstractButton& key, qreal scale)
{
    const QImage with_caption = render(key, scale);
    const QString caption = key.text();
    key.setText(QString());
    const QImage without_caption = render(key, scale);
    key.setText(caption);
    QRect ink;
    for (int y = 0; y < with_caption.height(); ++y) {
        for (int x = 0; x < with_caption.width(); ++x) {
            if (with_caption.pixel(x, y) != without_caption.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The inside of a key's frame, where the style places its caption.
QRect inside_of_frame(const QAbstractButton& key)
{
    const auto* button = qobject_cast<const QPushButton*>(&key);
    if (button == nullptr) {
        return key.rect();  // the F-E switch: a panel without a frame
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

struct fit_failure {
    std::string key;
    std::string caption;
    qreal scale;
    QRect ink;
    QRect allowed;
};

std::ostream& operator<<(std::ostream& out, const fit_failure& f)
{
    return out << f.key << " \"" << f.caption << "\" at " << f.scale * 100 << " %: ink " << f.ink.x() << ".."
               << f.ink.x() + f.ink.width() << " x " << f.ink.y() << ".." << f.ink.y() + f.ink.height()
               << ", allowed " << f.allowed.x() << ".." << f.allowed.x() + f.allowed.width() << " x "
               << f.allowed.y() << ".." << f.allowed.y() + f.allowed.height() << " (device pixels)";
}

// Checks one key at one scale; the failure, if any, says by how much.
std::optional<fit_failure> check_fit(QAbstractButton& key, qreal scale)
{
    const QRect ink = caption_ink(key, scale);
    const QRect inside = inside_of_frame(key).adjusted(caption_margin, caption_margin, -caption_margin,
                                                       -caption_margin);
    const QRect allowed(inside.topLeft() * scale, inside.size() * scale);
    if (!ink.isEmpty() && allowed.contains(ink)) {
        return std::nullopt;
    }
    return fit_failure{text_of(key.objectName()), text_of(key.text()), scale, ink, allowed};
}

std::vector<std::string_view> key_names(bool inv_keys_only)
{
    std::vector<std::string_view> names;
    for (const key_row& key : calculator_keys()) {
        // The switches' captions are no keys' captions; F-E's is measured below.
        if (is_push_key(key) && (!inv_keys_only || is_inv_key(key))) {
            names.push_back(key.name);
        }
    }
    if (!inv_keys_only) {
        for (const key_row& key : statistics_keys()) {
            names.push_back(key.name);
        }
        names.push_back("bt_f_e");
    }
    return names;
}

void expect_captions_fit(const QWidget& window, bool inv_keys_only)
{
    for (const qreal scale : {1.0, 2.0}) {
        for (const std::string_view name : key_names(inv_keys_only)) {
            auto* key = qobject_cast<QAbstractButton*>(find_control(window, name));
            ASSERT_NE(key, nullptr) << name;
            if (const std::optional<fit_failure> failure = check_fit(*key, scale)) {
                ADD_FAILURE() << *failure;
            }
        }
    }
}

TEST_F(calculator_window, every_caption_stays_inside_its_key_at_100_and_200_percent)
{
    // The statistics keys are measured too: a hidden panel's keys draw all the same.
    expect_captions_fit(window, false);
    ASSERT_TRUE(click(window, "bt_inv"));
    expect_captions_fit(window, true);
}

// The check itself: a caption that overruns its key is caught, on either scale.
TEST_F(calculator_window, a_caption_wider_than_its_key_is_caught)
{
    auto* key = qobject_cast<QAbstractButton*>(find_control(window, "bt_sinh"));
    ASSERT_NE(key, nullptr);
    const QString caption = key->text();
    key->setText(QStringLiteral("sinh sinh"));
    for (const qreal scale : {1.0, 2.0}) {
        EXPECT_TRUE(check_fit(*key, scale).has_value()) << "at " << scale * 100 << " %";
    }
    key->setText(caption);
    EXPECT_FALSE(check_fit(*key, 1.0).has_value());
}

// ---- Long lines

// What a line shows when the pointer rests on it: the tooltip's text, or nothing
// when the line leaves the request to its parent (no tooltip of its own).
std::optional<std::string> tooltip_on_request(QWidget& line)
{
    const QPoint inside = line.rect().center();
    QHelpEvent request(QEvent::ToolTip, inside, line.mapToGlobal(inside));
    QApplication::sendEvent(&line, &request);
    if (!request.isAccepted()) {
        return std::nullopt;
    }
    std::string shown = text_of(QToolTip::text());
    QToolTip::hideText();
    return shown;
}

// The visible end of a cut line: "…" and the end of the whole text, which its
// tooltip holds.
template <typename Line>
void expect_cut_showing_end(Line& line, std::string_view typed_end)
{
    const QString whole = line.text();
    const QString shown = line.shown_text();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), QChar{left_ellipsis}) << text_of(shown);
    EXPECT_LT(shown.size(), whole.size());
    EXPECT_TRUE(whole.endsWith(shown.mid(1))) << text_of(shown) << " is not the end of " << text_of(whole);
    EXPECT_TRUE(shown.endsWith(to_qstring(typed_end)))
        << text_of(shown);
    EXPECT_EQ(line.tooltip_text(), whole);
    EXPECT_EQ(tooltip_on_request(line), text_of(whole));
}

// A line that fits shows its whole text and has no tooltip.
template <typename Line>
void expect_whole(Line& line, std::string_view text)
{
    EXPECT_EQ(text_of(line.shown_text()), text);
    EXPECT_TRUE(line.tooltip_text().isEmpty());
    EXPECT_EQ(tooltip_on_request(line), std::nullopt);
}

void type(Tfm_calc_main& window, std::string_view typed)
{
    for (const char c : typed) {
        EXPECT_TRUE(window.press_typed_key(c)) << "character " << c;
    }
}

// Forty digits: more than any of the lines has room for.
constexpr std::string_view forty_digits = "1234567890123456789012345678909876543210";

TEST_F(calculator_window, long_entry_line_shows_its_end_after_an_ellipsis)
{
    type(window, forty_digits);
    auto* line = qobject_cast<display_line*>(find_control(window, "lb_input"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text_of(line->text()), forty_digits);
    expect_cut_showing_end(*line, "9876543210");
    // Nothing shown beyond the line's width.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->shown_text()), line->contentsRect().width());
    // The whole text, for a screen reader.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(text_of(node->text(QAccessible::Value)), forty_digits);
    // Described by its tooltip while cut, as Qt describes a widget without a
    // description.
    EXPECT_EQ(text_of(node->text(QAccessible::Description)), forty_digits);
    // The same text on a line wide enough for it: whole, no tooltip.
    const QSize cut_size = line->size();
    line->resize(line->fontMetrics().horizontalAdvance(line->text()) + 2 * line->width(), line->height());
    expect_whole(*line, forty_digits);
    line->resize(cut_size);

    // Short again: whole, no ellipsis, no tooltip.
    ASSERT_TRUE(click(window, "bt_c"));
    expect_whole(*line, "0");
    EXPECT_TRUE(node->text(QAccessible::Description).isEmpty());
}

TEST_F(calculator_window, long_expression_line_shows_its_last_operator_after_an_ellipsis)
{
    for (int i = 0; i < 6; ++i) {
        type(window, "1234567890+");
    }
    type(window, "9876543210*");
    auto* line = qobject_cast<display_line*>(find_control(window, "lb_title"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(text_of(line->text()).starts_with(" 1234567890 + 1234567890 +")) << text_of(line->text());
    expect_cut_showing_end(*line, "9876543210 *");
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->shown_text()), line->contentsRect().width());
}

TEST_F(calculator_window, long_statistics_entry_shows_its_end_after_an_ellipsis)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    type(window, forty_digits);
    auto* box = qobject_cast<entry_box*>(find_control(window, "edt1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text_of(box->text()), forty_digits);
    expect_cut_showing_end(*box, "9876543210");
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->shown_text()), box->contentsRect().width());

    // Added to the list, the entry is "0" again: whole, no tooltip.
    ASSERT_TRUE(click(window, "bt_tj_add"));
    expect_whole(*box, "0");
    EXPECT_EQ(stats_items(window), std::vector<std::string>{std::string(forty_digits)});
}

// The cut itself, against the metrics of a font of the lines.
struct elision_case {
    std::string_view name;
    std::string_view text;
    int width_in_chars;  // the room, in widths of "0"
    std::string_view shown;
};

const elision_case elision_cases[] = {
    {"fits_whole", "12345", 5, "12345"},
    {"one_too_many_is_cut_to_the_end", "123456", 5, "…3456"},
    {"leading_blank_of_an_expression", " 12 + 34 *", 6, "… 34 *"},
    {"room_for_the_ellipsis_only", "123456", 1, "…"},
    {"empty_text", "", 0, ""},
};

TEST(left_elision, keeps_the_longest_end_that_fits_after_the_ellipsis)
{
    // The entry line's monospaced font, so that the room is counted in characters ("…"
    // among them).
    const QFontMetrics metrics(test_window_fonts().font("Consolas", 24));
    ASSERT_EQ(metrics.horizontalAdvance(QStringLiteral("…")), metrics.horizontalAdvance(QStringLiteral("0")));
    for (const elision_case& row : elision_cases) {
        const int width = row.width_in_chars * metrics.horizontalAdvance(QStringLiteral("0"));
        const QString text = to_qstring(row.text);
        EXPECT_EQ(text_of(elide_left(text, metrics, width)), row.shown) << row.name;
    }
}

TEST(left_elision, never_splits_a_character_outside_the_basic_plane)
{
    const QFontMetrics metrics(test_window_fonts().font("Segoe UI Symbol", 16));
    const QString text = to_qstring("x 𝑥𝑥𝑥𝑥𝑥𝑥𝑥𝑥");
    for (int width = metrics.horizontalAdvance(QStringLiteral("…")); width < metrics.horizontalAdvance(text);
         ++width) {
        const QString shown = elide_left(text, metrics, width);
        ASSERT_GE(shown.size(), 1);
        EXPECT_FALSE(shown.at(shown.size() > 1 ? 1 : 0).isLowSurrogate()) << "width " << width;
        EXPECT_TRUE(text.endsWith(shown.mid(1))) << "width " << width;
    }
}

// ---- The Inv key's look

// Records the state each push button is drawn in, as the style receives it.
class state_recorder : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButton) {
            drawn_state = option->state;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStyle::State drawn_state;
};

TEST_F(calculator_window, inv_key_is_drawn_pressed_in_while_inv_is_on)
{
    auto* inv = qobject_cast<QPushButton*>(find_control(window, "bt_inv"));
    auto* sin = qobject_cast<QPushButton*>(find_control(window, "bt_sin"));
    ASSERT_NE(inv, nullptr);
    ASSERT_NE(sin, nullptr);
    state_recorder recorder;
    inv->setStyle(&recorder);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(inv);
    ASSERT_NE(node, nullptr);

    const auto drawn_checked = [&] {
        static_cast<void>(render(*inv, 1.0));
        return recorder.drawn_state.testFlag(QStyle::State_On);
    };
    EXPECT_FALSE(drawn_checked());
    const QImage off = render(*inv, 1.0);

    // Clicked without the mouse, so that no hover look mixes in.
    inv->click();
    EXPECT_TRUE(drawn_checked());
    EXPECT_TRUE(node->state().checked);
    EXPECT_TRUE(render(*inv, 1.0) != off) << "Inv on looks like Inv off";

    // An Inv function uses Inv up: the key comes out again.
    sin->click();
    EXPECT_FALSE(drawn_checked());
    EXPECT_FALSE(node->state().checked);
    EXPECT_TRUE(render(*inv, 1.0) == off);

    inv->setStyle(nullptr);
}

}  // namespace
}  // namespace window_test
