#include "host_list_model.h"

#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <climits>

namespace hsweep::gui {
namespace {

constexpr int kBatchMs = 50;

// A filled dot; a hollow one when fill is transparent.
QIcon Dot(const QColor& colour, const QColor& fill) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(fill);
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(pixmap);
}

QIcon Dot(const QColor& colour) {
    return Dot(colour, colour);
}

}  // namespace

THostListModel::THostListModel(THostList& list, QObject* parent)
    : QAbstractTableModel(parent),
      list_(list),
      alive_(Dot(QColor(40, 170, 60))),
      dead_(Dot(QColor(200, 60, 50))),
      notScanned_(Dot(QColor(150, 150, 150), Qt::transparent)) {
    batch_.setSingleShot(true);
    batch_.setInterval(kBatchMs);
    connect(&batch_, &QTimer::timeout, this, &THostListModel::Refresh);
    list_.SetChangeListener([this] { ListChanged(); });
    shown_ = static_cast<int>(list_.Count());
}

void THostListModel::Detach() {
    list_.SetChangeListener({});
}

void THostListModel::ListChanged() {
    if (QThread::currentThread() == thread()) {
        // Rows that went must go from the view before it paints or selects again; everything
        // else waits for the batch.
        if (list_.Count() < static_cast<size_t>(shown_)) {
            Refresh();
        } else if (!batch_.isActive()) {
            batch_.start();
        }
        return;
    }
    // From a scan thread: the first change since the last refresh asks the window's thread
    // for one. The hand-over is the engine's mailbox (standard mutex and a pipe), not a Qt
    // event, so ThreadSanitizer sees it.
    if (pending_.exchange(true)) return;
    mailbox_.Post([this] {
        if (!batch_.isActive()) batch_.start();
    });
}

void THostListModel::Refresh() {
    pending_ = false;
    batch_.stop();
    cached_.reset();
    cachedIndex_ = -1;
    const int count = static_cast<int>(std::min<size_t>(list_.Count(), INT_MAX));
    if (count < shown_) {
        // Rows went (a delete, a clear, hiding dead hosts): which ones is not known here.
        beginResetModel();
        shown_ = count;
        endResetModel();
    } else {
        if (count > shown_) {
            beginInsertRows({}, shown_, count - 1);
            shown_ = count;
            endInsertRows();
        }
        // Cells, marks and the order may have changed anywhere; the view repaints what it shows.
        if (shown_ > 0) emit dataChanged(index(0, 0), index(shown_ - 1, kColumnCount - 1));
    }
    emit Refreshed();
}

int THostListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int THostListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

const THostRow* THostListModel::CachedRow(int row) const {
    if (row != cachedIndex_) {
        cached_ = list_.Row(static_cast<size_t>(row));
        cachedIndex_ = row;
    }
    return cached_ ? &*cached_ : nullptr;
}

QVariant THostListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_) return {};
    // A scan thread may have added a row the view does not know yet; rows the view knows
    // always exist, since only this thread removes rows and it refreshes at once.
    const THostRow* row = CachedRow(index.row());
    if (!row) return {};
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(column == 0 ? row->Address : row->Cells[column - 1]);
        case Qt::DecorationRole:
            if (column != 0) return {};
            // A row the scan has not reached (or that a stop reset) is not a dead host.
            return row->Alive ? alive_ : row->Probed ? dead_ : notScanned_;
        case Qt::ToolTipRole:
            if (column != 0) return {};
            return row->Alive    ? QStringLiteral("alive")
                   : row->Probed ? QStringLiteral("-")
                                 : QStringLiteral("not scanned");
        default:
            return {};
    }
}

QVariant THostListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= kColumnCount) return {};
    return QString(kColumnCaptions[section]);
}

}  // namespace hsweep::gui
