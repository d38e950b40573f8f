#include "host_list_model.h"

#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <algorithm>
#include <climits>

namespace hsweep::gui {
namespace {

constexpr int kBatchMs = 50;

// A filled dot; a hollow one when fill is transparent; with a centre of its own unless that is
// transparent.
QIcon Dot(const QColor& colour, const QColor& fill, const QColor& centre = Qt::transparent) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(fill);
    painter.drawEllipse(1, 1, 10, 10);
    if (centre != Qt::transparent) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(centre);
        painter.drawEllipse(4, 4, 4, 4);
    }
    return QIcon(pixmap);
}

QIcon Dot(const QColor& colour) {
    return Dot(colour, colour);
}

}  // namespace

THostListModel::THostListModel(THostList& list, ui::TScanPresenter& presenter, QObject* parent)
    : QAbstractTableModel(parent),
      list_(list),
      presenter_(presenter),
      alive_(Dot(QColor(40, 170, 60))),
      // Alive, found by ARP alone: the alive dot with a white centre (its tool tip says "ARP").
      aliveArp_(Dot(QColor(40, 170, 60), QColor(40, 170, 60), Qt::white)),
      dead_(Dot(QColor(200, 60, 50))),
      waiting_(Dot(QColor(220, 160, 30), QColor(250, 215, 120))),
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
        // Rows that went must go from the view before it paints or selects again, and a
        // filter's indices are stale after any change; everything else waits for the batch.
        if (filter_ || list_.Count() < static_cast<size_t>(shown_)) {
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
    if (presenter_.Filtering() || filter_) {
        // A filter shows a custom list, a few rows: which ones changes with every mark.
        beginResetModel();
        if (presenter_.Filtering()) {
            filter_ = ui::ShownRows(list_, presenter_.Running());
            shown_ = static_cast<int>(std::min<size_t>(filter_->size(), INT_MAX));
        } else {
            filter_.reset();
            shown_ = static_cast<int>(std::min<size_t>(list_.Count(), INT_MAX));
        }
        endResetModel();
        emit Refreshed();
        return;
    }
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

size_t THostListModel::ListIndex(int viewRow) const {
    const auto row = static_cast<size_t>(viewRow);
    return filter_ && row < filter_->size() ? (*filter_)[row] : row;
}

std::optional<int> THostListModel::ViewRow(size_t listIndex) const {
    if (!filter_) return static_cast<int>(listIndex);
    const auto at = std::lower_bound(filter_->begin(), filter_->end(), listIndex);
    if (at == filter_->end() || *at != listIndex) return std::nullopt;
    return static_cast<int>(at - filter_->begin());
}

int THostListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int THostListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

const THostRow* THostListModel::CachedRow(int row) const {
    if (row != cachedIndex_) {
        cached_ = list_.Row(ListIndex(row));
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
            switch (presenter_.Mark(*row)) {
                case ui::TRowMark::Alive:
                    return alive_;
                case ui::TRowMark::AliveArp:
                    return aliveArp_;
                case ui::TRowMark::Dead:
                    return dead_;
                case ui::TRowMark::Waiting:
                    return waiting_;
                case ui::TRowMark::NotScanned:
                    return notScanned_;
            }
            return {};
        case Qt::ToolTipRole:
            if (column != 0) return {};
            return QString(ui::MarkText(presenter_.Mark(*row)));
        default:
            return {};
    }
}

QVariant THostListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= kColumnCount) return {};
    return QString(ui::Columns()[section].Caption);
}

}  // namespace hsweep::gui
