// Ends a Qt program right after its first window has been painted, so that an
// instruction count of its start-up (bench/startup_instructions.sh) covers the same
// stretch in every run and in every program, and nothing after it: no idle event
// loop, no timers, no shutdown.
//
// Loaded with LD_PRELOAD into the program and into the bare window alike, it needs
// neither to know about it. Qt calls the start-up function below when the
// application object is created; it watches the events the application delivers, and
// when a top-level window has had its first paint event it queues the exit: the
// queued call runs once the paint that is under way (the whole window, in one pass)
// is finished and flushed.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class first_paint_watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !exit_queued_) {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                exit_queued_ = true;
                QMetaObject::invokeMethod(this, &first_paint_watch::end, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    // No destructors, no atexit handlers: what the program would do when it closes
    // is not part of its start-up.
    static void end()
    {
        std::fflush(nullptr);
        _exit(0);
    }

    bool exit_queued_ = false;
};

void watch_first_paint()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Owned by the application: one watch per process, gone with the application.
    application->installEventFilter(new first_paint_watch(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_first_paint)
