// The result list as a Qt table model over THostList. The list stays the one store of the
// rows: the model reads rows on demand and only tracks how many the view knows about. Changes
// made on the window's thread are shown at once; changes from scan threads are gathered and
// shown in one batch per refresh tick, so a sweep that adds thousands of rows costs a few
// insertions rather than one per host. Row marks and the rows a filter shows come from the
// window's logic (ui::TScanPresenter).
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QTimer>
#include <atomic>
#include <optional>

#include <vector>

#include "controller_mailbox.h"
#include "host_list.h"
#include "mailbox_pump.h"
#include "scan_presenter.h"

namespace hsweep::gui {

class THostListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The owner calls Detach, then ends every thread that changes the list, before the list
    // or the model goes.
    THostListModel(THostList& list, ui::TScanPresenter& presenter, QObject* parent = nullptr);
    void Detach();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Brings the view up to the list's present state (also run by the batch tick).
    void Refresh();
    // The list's index of a row of the view (they differ while a filter hides rows), and the
    // view's row of a list index (nullopt when hidden).
    size_t ListIndex(int viewRow) const;
    std::optional<int> ViewRow(size_t listIndex) const;

  signals:
    // After every refresh: the sort state may have changed.
    void Refreshed();

  private:
    void ListChanged();
    const THostRow* CachedRow(int row) const;

    THostList& list_;
    ui::TScanPresenter& presenter_;
    int shown_ = 0;
    // The list indices shown while a filter is on; empty optional: every row, in order.
    std::optional<std::vector<size_t>> filter_;
    std::atomic<bool> pending_{false};
    QTimer batch_;
    TControllerMailbox mailbox_;
    TMailboxPump pump_{mailbox_};
    QIcon alive_, aliveArp_, dead_, waiting_, notScanned_;
    // The last row read: painting asks for every column of a row in turn.
    mutable std::optional<THostRow> cached_;
    mutable int cachedIndex_ = -1;
};

}  // namespace hsweep::gui
