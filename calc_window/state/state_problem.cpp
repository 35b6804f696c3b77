/*
 * Turns a state_problem into the text of the user's notice. part_name and fault_reason put the
 * part and the cause into words. problem_notice picks a template by kind and fills its %1, %2 and
 * %3 with QString::arg. Set-aside notices show only the file name of the new path, through
 * QFileInfo. In-place and write notices show the full path.
 */
#include "state_problem.h"

#include <QFileInfo>

namespace {

QString part_name(kept_part part)
{
    switch (part) {
    case kept_part::settings: return QStringLiteral("设置");
    case kept_part::memory: return QStringLiteral("记忆");
    case kept_part::history: return QStringLiteral("历史记录");
    case kept_part::statistics: return QStringLiteral("统计数据");
    case kept_part::notepad: return QStringLiteral("记事本");
    }
    // Only a value outside the enumerators gets here, which leaves the part unnamed in the notice.
    return {};
}

QString fault_reason(file_fault fault)
{
    switch (fault) {
    // none has no reason text; only the kinds raised by a bad read put fault_reason into their
    // notice.
    case file_fault::none: return {};
    case file_fault::unreadable: return QStringLiteral("无法打开");
    case file_fault::too_large: return QStringLiteral("文件过大");
    case file_fault::malformed: return QStringLiteral("格式不对或不完整");
    case file_fault::wrong_version: return QStringLiteral("格式版本不对");
    case file_fault::bad_field: return QStringLiteral("内容有误");
    case file_fault::bad_number: return QStringLiteral("数字无法读取");
    case file_fault::bad_text: return QStringLiteral("文字编码有误");
    case file_fault::field_too_long: return QStringLiteral("某一项过长");
    case file_fault::too_many_entries: return QStringLiteral("条目过多");
    case file_fault::wrong_length: return QStringLiteral("文件不完整");
    case file_fault::damaged: return QStringLiteral("数据库已损坏");
    }
    return {};
}

}  // namespace

QString problem_notice(const state_problem& problem)
{
    const QString part = part_name(problem.part);
    switch (problem.kind) {
    case problem_kind::bad_file_set_aside:
        // %1 appears twice, and the multi-argument arg fills every %1 with the part name, %2 with
        // the reason and %3 with the file name.
        return QStringLiteral("上次保存的%1无法读取（%2），已另存为 %3；%1从空白开始。")
            .arg(part, fault_reason(problem.fault), QFileInfo(problem.set_aside_path).fileName());
    case problem_kind::bad_file_in_place:
        return QStringLiteral("上次保存的%1无法读取（%2），也无法移开 %3；本次不保存%1。")
            .arg(part, fault_reason(problem.fault), problem.path);
    // detail is the system's reason the write failed; fault is not used, since the writer reports
    // file_fault::none.
    case problem_kind::cannot_write:
        return QStringLiteral("无法保存%1到 %2（%3）；计算器照常工作，但关闭后不会保留这些更改。")
            .arg(part, problem.path, problem.detail);
    case problem_kind::too_large_to_keep:
        // No path here: the file was removed instead of written.
        return QStringLiteral("%1太大，无法保存；关闭后不会保留。").arg(part);
    case problem_kind::bad_store_set_aside:
        return QStringLiteral("保存的数据无法完整读取（%1），原文件已另存为 %2；能读取的内容已恢复。")
            .arg(fault_reason(problem.fault), QFileInfo(problem.set_aside_path).fileName());
    case problem_kind::bad_store_in_place:
        return QStringLiteral("保存的数据无法读取（%1），也无法移开 %2；本次不保存。")
            .arg(fault_reason(problem.fault), problem.path);
    case problem_kind::store_in_use:
        // A fixed text: the state_problem's fields are not used.
        return QStringLiteral("另一个计算器窗口正在保存数据；本窗口显示启动时保存的内容，关闭后不会保留本窗口的更改。");
    case problem_kind::cannot_keep:
        return QStringLiteral("无法保存数据到 %1（%2）；计算器照常工作，但关闭后不会保留这些更改。")
            .arg(problem.path, problem.detail);
    }
    // Only a kind outside the enumerators gets here, which gives an empty notice.
    return {};
}
