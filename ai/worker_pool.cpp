// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/worker_pool.h"

#include <system_error>

WorkerPool::WorkerPool(std::size_t workers) : parked_(0)
{
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        try {
            workers_.emplace_back(&WorkerPool::park, this);
        } catch (const std::system_error&) {
            // Fewer workers: the helpers that get none leave their share to the others.
            if (workers_.empty()) throw;
            break;
        }
        const std::lock_guard lock(mutex_);
        ++parked_;
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::unique_lock lock(mutex_);
        jobDone_.wait(lock, [this] { return parked_ == workers_.size(); });
        ending_ = true;
    }
    jobHanded_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

bool WorkerPool::hand(Batch& batch, std::function<void()> job)
{
    {
        const std::lock_guard lock(mutex_);
        if (parked_ == 0) return false;
        --parked_;
        ++batch.pending;
        jobs_.push_back({std::move(job), &batch});
    }
    jobHanded_.notify_one();
    return true;
}

void WorkerPool::wait(Batch& batch)
{
    std::unique_lock lock(mutex_);
    jobDone_.wait(lock, [&batch] { return batch.pending == 0; });
}

void WorkerPool::runBeside(std::size_t helpers, const std::function<void(std::size_t)>& job,
                           const std::function<void()>& own)
{
    Batch batch;
    for (std::size_t h = 0; h < helpers && hand(batch, [&job, h] { job(h); }); ++h) {
    }
    own();
    wait(batch);
}

void WorkerPool::park()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        jobHanded_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job.run();
        // The job's captures go before it is counted done: they may refer to
        // what the waiting thread frees once it is.
        job.run = nullptr;
        lock.lock();
        ++parked_;
        --job.batch->pending;
        jobDone_.notify_all();
    }
}
