// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/search_control.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads started once and parked between jobs, so that a search costs no thread
// starts: the computer player's turn runs on one of them and the helpers of its
// root searches on the others. A worker counts as parked again, under the pool's
// lock, in the moment its job is counted done, so whoever has waited for a job
// finds its worker ready for the next one.
class WorkerPool final : public SearchThreads {
public:
    // Jobs handed out together and waited for together.
    class Batch {
        friend class WorkerPool;
        std::size_t pending = 0;
    };

    explicit WorkerPool(std::size_t workers);
    // Waits for the jobs handed out to end, then ends and joins the workers.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::size_t size() const { return workers_.size(); }
    // Hands job to a parked worker as part of batch; false, and the job is dropped,
    // when every worker is busy.
    bool hand(Batch& batch, std::function<void()> job);
    // Returns once every job of batch has ended. Never from one of batch's jobs.
    void wait(Batch& batch);

    void runBeside(std::size_t helpers, const std::function<void(std::size_t)>& job,
                   const std::function<void()>& own) override;

private:
    struct Job {
        std::function<void()> run;
        Batch* batch;
    };

    void park();

    std::mutex mutex_;
    std::condition_variable jobHanded_;
    std::condition_variable jobDone_;
    std::deque<Job> jobs_;
    std::size_t parked_;
    bool ending_ = false;
    std::vector<std::thread> workers_;
};
