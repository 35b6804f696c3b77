#pragma once
// Typed keys drive the window through the same presses as the on-screen keys. One
// application-wide event filter sees each key press before the focused widget and hands
// it to the window (Tfm_calc_main::handle_key_press): a key that has an action is
// carried out and consumed, so a focused push key never also presses itself on Space
// or Return, and a list never takes typed digits for its search. The notepad keeps
// every key while it has the focus, but for the window's own Ctrl+S and Ctrl+Q.
//
// Qt shows an application filter one key press several times: at the platform window,
// then at the focused widget, then at each parent while nobody accepts it. The router
// acts at the first of them and consumes the press, so no later delivery happens; a
// press without an action is left alone at every delivery.

#include <QObject>

class Tfm_calc_main;

class keyboard_router : public QObject {
    Q_OBJECT

public:
    // Installs itself on the application for the window's lifetime (it is the
    // window's child).
    explicit keyboard_router(Tfm_calc_main& window);
    ~keyboard_router() override;

    keyboard_router(const keyboard_router&) = delete;
    keyboard_router& operator=(const keyboard_router&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool is_in_window(const QObject* watched) const;

    Tfm_calc_main& window_;
};
