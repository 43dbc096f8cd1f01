// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/network_partner_list.h"

#include "netgame/chores.h"
#include "ui/dialog.h"
#include "ui/resources.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include <iostream>

namespace {

// Fills the connect dialog's partner list from a background finder and turns a choice in it into
// an address in the partner field. The finder's callback posts commandNetworkNews to the dialog,
// and showNews, run on that command, takes the waiting news and applies it to the list. Each entry
// carries two hidden values: the key, by which later news finds it again, and the address, which a
// choice copies.
constexpr int addressRole = Qt::UserRole;
constexpr int keyRole = Qt::UserRole + 1;

QListWidget& listOf(Dialog& dialog) { return *dialog.item<QListWidget>(itemNetworkPartners); }

QListWidgetItem* itemWithKey(QListWidget& list, const QString& key)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(keyRole).toString() == key) return list.item(row);
    return nullptr;
}

} // namespace

NetworkPartnerList::NetworkPartnerList(Dialog& dialog, Chores& teardowns, std::vector<std::string> ownAddresses,
                                       std::function<void()> connect)
    : dialog_(dialog), teardowns_(teardowns),
      finder_(std::make_shared<PartnerFinder>(std::move(ownAddresses), [handle = dialog.handle()] {
          // Captures the handle and not the dialog, because the destructor hands the finder on and
          // it may outlive the dialog.
          handle.post({msgCommand, commandNetworkNews});
      }))
{
    QListWidget& list = listOf(dialog);
    const auto choose = [&dialog](QListWidgetItem* item) {
        if (item) dialog.setItemText(itemPartnerAddress, item->data(addressRole).toString());
    };
    // A choice is a selection (an arrow key, a click): the list taking the focus
    // makes its first entry current without selecting it, and that is no choice.
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &dialog, [&list, choose] {
        const QList<QListWidgetItem*> chosen = list.selectedItems();
        if (!chosen.isEmpty()) choose(chosen.front());
    });
    QObject::connect(&list, &QListWidget::itemActivated, &dialog, [choose, connect](QListWidgetItem* item) {
        // The address is in the partner field before connect runs.
        choose(item);
        connect();
    });
}

NetworkPartnerList::~NetworkPartnerList()
{
    // Leaving comes first; the finder's last steps are then left to teardowns, which takes over
    // this pointer.
    finder_->leave();
    teardowns_.dispose(std::move(finder_));
}

void NetworkPartnerList::showNews()
{
    QListWidget& list = listOf(dialog_);
    // What comes and goes is no choice of the user's: the partner field keeps its text.
    const QSignalBlocker quiet(list);
    for (const PartnerNews& news : finder_->takeNews()) {
        const QString key = QString::fromStdString(news.key);
        QListWidgetItem* item = itemWithKey(list, key);
        switch (news.kind) {
        case PartnerNews::Kind::found:
            if (!item) {
                // This break leaves the switch, not the loop: a partner beyond the limit is passed
                // over, while news of those already listed is still applied.
                if (list.count() >= listedLimit) break;
                item = new QListWidgetItem(&list);
                item->setData(keyRole, key);
            }
            // Both values go into one arg call, so a name that itself contains %2 is not filled in
            // a second time.
            item->setText(QStringLiteral("%1 (%2)").arg(QString::fromStdString(news.name), QString::fromStdString(news.address)));
            item->setData(addressRole, QString::fromStdString(news.address));
            break;
        case PartnerNews::Kind::gone:
            // Deleting an item also takes it out of its list; for a key that was not listed the
            // pointer is null and nothing happens.
            delete item;
            break;
        case PartnerNews::Kind::unavailable:
            // For this kind of news the key field holds the text to report and not a partner's
            // key.
            std::cerr << "quillet: partners on the network cannot be listed: " << news.key << '\n';
            list.clear();
            list.setEnabled(false);
            if (auto* heading = dialog_.item<QLabel>(itemNetworkHeading)) heading->setText(loadText(textNoNetworkPartners));
            break;
        }
    }
}
