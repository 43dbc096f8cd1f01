// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a partner search tells its dialog, kept for the test to wait on.
#include "netgame/partner_search.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

namespace partner_game_testing {

// Turns the callbacks of a partner search into comparable values that a test takes one at a time.
// Each callback is packed into a News and queued under a mutex, so the search may report from
// another thread while the test blocks in next(). News comes out in order of arrival, and taking
// an item removes it.
struct News {
    enum class Kind { ready, failed, unanswered };
    Kind kind;
    std::uint32_t detail = 0;  // ready: the FirstMover; failed: the SearchFailure
    CallTrouble trouble = troubleUnknown;
    std::string caller;  // ready: the partner that called where we only listened

    static News ready(std::uint32_t first, std::string caller = "") { return {Kind::ready, first, troubleUnknown, caller}; }
    static News failed(SearchFailure why, CallTrouble trouble = troubleUnknown) { return {Kind::failed, why, trouble, ""}; }
    static News unanswered(CallTrouble trouble) { return {Kind::unanswered, 0, trouble, ""}; }
    friend bool operator==(const News&, const News&) = default;
};

// GoogleTest finds this by argument-dependent lookup when an assertion on News fails. The words
// are indexed by the value of Kind, so both must keep the same order.
inline void PrintTo(const News& news, std::ostream* out)
{
    static const char* const kinds[] = {"ready", "failed", "unanswered"};
    *out << kinds[static_cast<int>(news.kind)] << " " << news.detail << ", trouble " << news.trouble << ", caller \""
         << news.caller << "\"";
}

class SearchNews : public PartnerSearchListener {
public:
    explicit SearchNews(std::chrono::milliseconds patience = std::chrono::seconds(10)) : patience_(patience) {}

    void partnerReady(FirstMover first, const std::string& caller) override { keep(News::ready(first, caller)); }
    void searchFailed(SearchFailure why, CallTrouble trouble) override { keep(News::failed(why, trouble)); }
    void callUnanswered(CallTrouble trouble) override { keep(News::unanswered(trouble)); }

    std::optional<News> next()
    {
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so news queued earlier returns at once and a
        // spurious wake-up does not end the wait. Nothing is returned only when patience_ runs out
        // with the queue still empty.
        if (!arrived_.wait_for(lock, patience_, [this] { return !news_.empty(); })) return std::nullopt;
        const News news = news_.front();
        news_.pop_front();
        return news;
    }
    // A snapshot: news may arrive as soon as the lock is released.
    bool empty()
    {
        std::lock_guard lock(mutex_);
        return news_.empty();
    }

private:
    void keep(News news)
    {
        std::lock_guard lock(mutex_);
        news_.push_back(std::move(news));
        arrived_.notify_all();
    }

    const std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<News> news_;
};

} // namespace partner_game_testing
