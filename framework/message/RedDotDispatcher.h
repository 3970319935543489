#pragma once
// The red-dot tree: one node per badge, keyed by its red-dot id. Every change of a node is
// announced to the listeners of its id (whoever draws the badge), and the ids of the red nodes are
// stored in the preferences, so badges come back after a restart. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/message/ListenerTable.h"
#include "framework/message/RedDotNode.h"
#include "framework/message/ids/MsgTable.h"
#include "framework/singleton/SimpleSingleton.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

class RedDotDispatcher : public SimpleSingleton<RedDotDispatcher>, public engine::RegisteredHolder {
public:
    using Listener = Delegate<void(const RedDotNode&)>;
    static constexpr std::string_view RecordsKey = "RedDotDispatcher_beforeRedDotRecords";

    // The node of that id, made (not red, no parent) when there is none.
    RedDotNode& GetNode(RedDotMsgId msgId);
    // None when no node has that id.
    RedDotNode* FindNode(RedDotMsgId msgId) const;

    // The same listener may be added twice and is then called twice; Remove takes one away.
    void AddListener(RedDotMsgId msgId, const Listener& listener);
    void RemoveListener(RedDotMsgId msgId, const Listener& listener);
    bool HasListener(RedDotMsgId msgId, const Listener& listener) const;

    // Tells the node's listeners. A lone listener's failure reaches the caller; among several, a
    // failure is logged and the next one still runs.
    void Dispatch(const RedDotNode& node);
    // Nothing when no node has that id (none is made).
    void Dispatch(RedDotMsgId msgId);

    // Before a restart: the listeners go, nodes and records stay.
    void ClearListeners();
    // Drops the instance with its records, nodes and listeners.
    void Dispose() override;

    // The ids of the red nodes as last stored.
    const std::vector<RedDotMsgId>& beforeRedDotRecords() const { return beforeRedDotRecords_; }

    std::size_t RemoveReceiver(engine::ReceiverId receiver) override { return listeners_.RemoveReceiver(receiver); }
    bool HoldsReceiver(engine::ReceiverId receiver) const override { return listeners_.HoldsReceiver(receiver); }
    std::string_view HolderName() const override { return "RedDotDispatcher"; }

private:
    friend class SimpleSingleton<RedDotDispatcher>;
    friend class RedDotNode;

    RedDotDispatcher();

    void LoadRecords();
    // Stores the red set when it differs from the one last stored.
    void SaveRecordsIfChanged();

    std::vector<RedDotMsgId> beforeRedDotRecords_;
    // Ordered by id, so the stored list is the same for the same badges.
    std::map<RedDotMsgId, std::unique_ptr<RedDotNode>> nodes_;
    ListenerTable<RedDotMsgId, const RedDotNode&> listeners_;
};

}  // namespace tovrane
