#pragma once
// One badge of the red-dot tree. A node is red when it is marked red itself or when a node below it
// is red. Nodes belong to their RedDotDispatcher, which announces and stores their changes.
#include <memory>
#include <vector>

#include "framework/message/ids/MsgTable.h"

namespace tovrane {

class RedDotDispatcher;

class RedDotNode {
public:
    RedDotNode(RedDotMsgId msgId, bool isRed) : msgId(msgId), isRed(isRed) {}
    RedDotNode(const RedDotNode&) = delete;
    RedDotNode& operator=(const RedDotNode&) = delete;

    // Moves the node under `parent` (none: a root). A parent that is the node itself or lies below
    // it would make a loop: refused with an error line, and false.
    bool SetParent(RedDotNode* parent);
    // Changes the state and carries it up: a red node makes its parent red; a cleared node asks its
    // parent to clear, which it does only when nothing else below it is red.
    void SetRed(bool isRed);

    // Whether some node below `node` is red, depth first in children order.
    static bool HasRedDescendant(const RedDotNode& node);

    const RedDotMsgId msgId;
    bool isRed;
    RedDotNode* parent = nullptr;
    // Made when the first child joins.
    std::unique_ptr<std::vector<RedDotNode*>> children;

private:
    friend class RedDotDispatcher;

    // Answers whether this node changed.
    bool ChangeTo(bool value);

    RedDotDispatcher* owner_ = nullptr;
};

}  // namespace tovrane
