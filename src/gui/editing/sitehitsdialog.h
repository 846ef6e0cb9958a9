#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QListWidget;

namespace webloom {

// "Replace in Site": every hit of a replace across a site's pages, one a
// line, each ticked; the user unticks those to leave as they are. Accepted
// by "&Replace", rejected by Cancel.
class SiteHitsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SiteHitsDialog(const QStringList& hits, QWidget* parent = nullptr);

    QListWidget* list() const { return mList; }
    // Whether each hit, in the order given, is still ticked.
    std::vector<bool> chosen() const;

private:
    QListWidget* mList;
};

} // namespace webloom
