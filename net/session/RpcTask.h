#pragma once
// What a request sent with a reply wanted completes into: the reply, a failure text, or a
// cancellation (never answered: the session closed, or a later request was answered first).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/message/JsonProto.h"

namespace tovrane {

class RpcTask {
public:
    enum class Status { Pending, Completed, Failed, Cancelled };
    using Reply = std::shared_ptr<const BaseS2CJsonProto>;
    using Continuation = std::function<void(const RpcTask&)>;

    static std::shared_ptr<RpcTask> Make() { return std::make_shared<RpcTask>(); }
    static std::shared_ptr<RpcTask> MakeCancelled() {
        auto t = Make();
        t->Cancel();
        return t;
    }

    Status GetStatus() const { return status_; }
    bool IsDone() const { return status_ != Status::Pending; }
    const Reply& GetReply() const { return reply_; }
    const std::string& GetError() const { return error_; }

    // Runs at once when already done, else once on completion (main thread).
    void Then(Continuation next) {
        if (IsDone()) {
            next(*this);
            return;
        }
        continuations_.push_back(std::move(next));
    }

    // The first completion wins; later ones are ignored.
    void Complete(Reply reply) {
        if (IsDone()) return;
        reply_ = std::move(reply);
        Finish(Status::Completed);
    }
    void Fail(std::string error) {
        if (IsDone()) return;
        error_ = std::move(error);
        Finish(Status::Failed);
    }
    void Cancel() {
        if (IsDone()) return;
        Finish(Status::Cancelled);
    }

private:
    void Finish(Status s) {
        status_ = s;
        auto pending = std::move(continuations_);
        continuations_.clear();
        for (auto& c : pending) c(*this);
    }

    Status status_ = Status::Pending;
    Reply reply_;
    std::string error_;
    std::vector<Continuation> continuations_;
};

using RpcTaskPtr = std::shared_ptr<RpcTask>;

}  // namespace tovrane
