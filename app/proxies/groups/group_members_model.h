// The two member lists of the group being edited, proxies or proxy providers, and the pickers that add to them.
//
// A tap on a row's button only marks the name, and the row goes at once; the marked names reach the group together a
// little later, so that a burst of taps is one change. Leaving a page applies what it has marked. Each page keeps its
// marks under a key of its own in `itemsProvider`.
#pragma once

#include "storage/records/proxy_group.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct MemberRow {
    QString key;
    QString subtitle;
    bool isValid = true;
    bool isMarked = false;
    /// A `ListItem.ItemPosition` among the rows that are not marked.
    int position = 0;
    bool operator==(const MemberRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(MemberRow, (), (key, subtitle, isValid, isMarked, position))

/// The base of both pages: which list, and the names marked on it.
class MemberPageModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool forProviders MEMBER m_forProviders NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)

public:
    KeyedListModel* rows() { return &m_rows; }

    Q_INVOKABLE void mark(const QString& name);
    /// A row has played its exit.
    Q_INVOKABLE void rowExited();

protected:
    void start() override;
    virtual void update() = 0;
    /// Puts the marked names into the group.
    virtual void apply(const QSet<QString>& marked) = 0;
    virtual std::chrono::milliseconds quietTime() const = 0;

    ProxyGroup group() const;
    void edit(const std::function<void(ProxyGroup&)>& change);
    QStringList members() const;
    void setMembers(ProxyGroup& group, QStringList names) const;
    Id profileId() const;
    QString debounceKey() const;
    void applyMarked();
    Task<bool> leave();
    /// The rows of the names, marked ones in their place, with corners as the unmarked ones stand.
    QList<MemberRow> rowsOf(const QStringList& names, const std::function<MemberRow(const QString&)>& row) const;
    QSet<QString> marked() const;

    bool m_forProviders = false;
    QString m_markKey;
    /// The marked names as they were tapped, which the set does not keep.
    QStringList m_markOrder;
    KeyedList<MemberRow> m_rows;
};

/// The list itself, with its include-all switch.
class GroupMembersModel : public veltora::MemberPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool includesAll READ includesAll NOTIFY changed)

public:
    bool includesAll() const;

    Q_INVOKABLE void toggleIncludesAll();
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void openPicker();
    Q_INVOKABLE void explain(const QString& text);

private:
    void start() override;
    void update() override;
    void apply(const QSet<QString>& marked) override;
    std::chrono::milliseconds quietTime() const override { return std::chrono::milliseconds(450); }
};

struct CandidateRow {
    QString key;
    QString name;
    QString subtitle;
    /// A section title instead of a name.
    bool isHeader = false;
    bool isMarked = false;
    int position = 0;
    bool operator==(const CandidateRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(CandidateRow, (), (key, name, subtitle, isHeader, isMarked, position))

/// What may still join the list, in sections.
class MemberPickerModel : public veltora::MemberPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* candidates READ candidates CONSTANT)

public:
    KeyedListModel* candidates() { return &m_candidates; }

private:
    void update() override;
    void apply(const QSet<QString>& marked) override;
    std::chrono::milliseconds quietTime() const override { return std::chrono::milliseconds(350); }

    KeyedList<CandidateRow> m_candidates;
};

} // namespace veltora
